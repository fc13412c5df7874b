/** A tag of the user's own players; `name` is trimmed and lower case, `color` a name of the tag palette. */
export interface PlayerTag {
  _id: string;
  name: string;
  color: string;
}

/** The tag colours in the order new tags take them. */
export const TAG_PALETTE = ['lila', 'turquise', 'red', 'petrol', 'orange', 'green', 'blue', 'grey', 'yellow'] as const;
