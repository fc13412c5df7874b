import { callHelper } from './engine-helper';

/**
 * Record hashes: SHA-1, 40 lower-case hex characters, of the record's JSON
 * text without its `hash` member; characters up to U+00FF enter as one byte.
 */
export class HashUtil {
    private constructor() {}

    /** The digest of the serializer's text when one is given, else of the record's JSON text. */
    static hashObject(record: object, serializer?: (record: object) => string): string {
        return serializer ? HashUtil.hashString(serializer(record)) : callHelper<string>('hashObject', [record]);
    }

    /** Sets `hash` on the record itself and returns it. */
    static assignHash<T extends object>(record: T, serializer?: (record: T) => string): T & { hash: string } {
        const hash = serializer ? HashUtil.hashString(serializer(record)) : HashUtil.hashObject(record);
        return Object.assign(record, { hash });
    }

    static hashString(text: string): string {
        return callHelper<string>('hashString', [text]);
    }
}
