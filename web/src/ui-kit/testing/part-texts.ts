/** The texts of an element's child elements, one per part, joined by blanks: the words a reader sees apart. */
export function partTexts(element: Element | null | undefined): string {
  return [...(element?.children ?? [])]
    .map((part) => part.textContent?.trim())
    .filter(Boolean)
    .join(' ');
}
