import { describe, expect, it } from 'vitest';

import { userTextMarkdown } from './user-text-markdown';

describe('userTextMarkdown', () => {
  it.each<[string, string, string]>([
    ['one line unchanged', 'Hello', 'Hello'],
    ['a hard break for a line break', 'Hello\nWorld', 'Hello  \nWorld'],
    ['two lines without a gap for an empty line between', 'Hello\n\nWorld', 'Hello  \nWorld'],
    ['Windows line breaks as line breaks', 'Hello\r\n\r\nWorld', 'Hello  \nWorld'],
    ['nothing for nothing', '', ''],
  ])('gives %s', (_case, text, expected) => {
    expect(userTextMarkdown(text)).toBe(expected);
  });
});
