import { callHelper } from './engine-helper';

/** A new record id: "qor:" and 13 random characters from 0-9, A-Z and a-z. */
export function createId(): string {
    return callHelper<string>('createId', []);
}

/** A function making ids of the given length from the alphabet, every character equally likely. */
export function randomIdGenerator(alphabet: string, length = 21): () => string {
    return () => callHelper<string>('randomId', [alphabet, length]);
}
