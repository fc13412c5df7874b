/** The colour names of badges, swatches, marks and tags (spelled so); each has its class `bg-modi-<name>`. */
export type ModiColor = 'yellow' | 'red' | 'orange' | 'turquise' | 'petrol' | 'green' | 'blue' | 'lila' | 'grey';

/** The choices for marking an entry, in their order. */
export const markColors: readonly ModiColor[] = [
  'yellow',
  'red',
  'orange',
  'turquise',
  'petrol',
  'green',
  'blue',
  'lila',
  'grey',
];

/** The colours given to player tags in turn. */
export const tagColors: readonly ModiColor[] = [
  'lila',
  'turquise',
  'red',
  'petrol',
  'orange',
  'green',
  'blue',
  'grey',
  'yellow',
];
