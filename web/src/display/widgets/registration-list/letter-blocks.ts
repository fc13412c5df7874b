export interface LetterBlock<T> {
  letter: string;
  items: T[];
}

/** The items sorted by name and split wherever the upper-cased first character changes. */
export function letterBlocks<T>(
  items: readonly T[],
  nameOf: (item: T) => string,
  compare: (a: string, b: string) => number = (a, b) => a.localeCompare(b),
): LetterBlock<T>[] {
  const sorted = [...items].sort((a, b) => compare(nameOf(a), nameOf(b)));
  const blocks: LetterBlock<T>[] = [];
  for (const item of sorted) {
    const letter = nameOf(item).charAt(0).toUpperCase();
    const last = blocks.at(-1);
    if (last?.letter === letter) last.items.push(item);
    else blocks.push({ letter, items: [item] });
  }
  return blocks;
}
