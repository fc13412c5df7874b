/** The category keys of player records, as the federation records carry them. */
export const PLAYER_CATEGORIES = ['men', 'women', 'junior', 'senior', 'divers', 'non-binary'] as const;

export type PlayerCategory = (typeof PLAYER_CATEGORIES)[number];

/** The long name of a category, such as "Men". */
export function categoryKey(category: string): string {
  return `PLAYER_DB-PLAYER_CATEGORY-${category}`;
}

/** The short name of a category, such as "M". */
export function categoryShortKey(category: string): string {
  return `PLAYER_DB-PLAYER_CATEGORY_SHORT-${category}`;
}
