import { callHelper } from './engine-helper';

/** The text as it appears in a public result-page address: trimmed, lower case, white space as "_". */
export function toSlug(text: string): string {
    return callHelper<string>('toSlug', [text]);
}
