const DEFAULT_LOCALE = 'en-US';

const primarySubtag = (tag: string) => tag.trim().split('-')[0].toLowerCase();

/**
 * The locale for a language tag among candidates (the browser's languages): the first candidate of the same
 * language, else the tag itself; without a language in the tag, the first candidate, else "en-US".
 */
export function negotiateLocale(tag: string | null | undefined, candidates: readonly string[] = []): string {
  const language = primarySubtag(tag ?? '');
  if (!language) return candidates[0]?.trim() || DEFAULT_LOCALE;
  const match = candidates.find((candidate) => primarySubtag(candidate) === language);
  return match?.trim() ?? (tag ?? '').trim();
}

/** The browser's preferred languages, else its one language, else none (also outside a browser). */
export function browserLanguages(): string[] {
  if (typeof navigator === 'undefined') return [];
  if (navigator.languages?.length) return [...navigator.languages];
  return navigator.language ? [navigator.language] : [];
}
