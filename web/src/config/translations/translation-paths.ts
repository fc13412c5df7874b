// The namespace files in the order they are merged; the sport override comes after them all.
export const TRANSLATION_NAMESPACES = [
  'shared',
  'tournament-setup',
  'tournament-list',
  'check-in',
  'tournament',
  'player-db',
  'account',
  'display',
  'sync',
  'error-report',
] as const;

/** The resources of one language, relative to the page's base, in merge order. */
export function translationPaths(language: string, sport: string, buildNumber: number): string[] {
  const folders = [
    ...TRANSLATION_NAMESPACES.map((namespace) => `i18n/${namespace}/`),
    `i18n/shared/sport-overrides/${sport}/`,
  ];
  // The build number in the query keeps a browser cache from serving an older build's texts.
  return folders.map((folder) => `${folder}${language}.json?v=${buildNumber}`);
}
