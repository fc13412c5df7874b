/** The background colours of generated avatars. */
export const AVATAR_COLORS = [
  '#ffa11b',
  '#e53834',
  '#fe5721',
  '#00b8d4',
  '#28a59a',
  '#8ebb5d',
  '#43a4f5',
  '#9c27b0',
  '#b00020',
] as const;

const GRID = 5;
/** The picture's diameter, in per cent of the icon; the primary accent shows around it. */
export const AVATAR_SCALE = 85;
// The pattern fills the square inside the round picture.
const PATTERN_SIDE = AVATAR_SCALE / Math.SQRT2;

export interface AvatarCell {
  x: number;
  y: number;
  size: number;
}

export interface AvatarPattern {
  color: string;
  cells: AvatarCell[];
}

/**
 * A mirrored five-by-five pattern and a background colour, both read from a hexadecimal digest, so one seed always
 * gives the same picture. Coordinates are in a 100 by 100 box centred on the picture.
 */
export function avatarPattern(digest: string): AvatarPattern {
  const nibble = (index: number) => parseInt(digest[index % digest.length], 16);
  const size = PATTERN_SIDE / GRID;
  const offset = (100 - PATTERN_SIDE) / 2;
  const cells: AvatarCell[] = [];
  const half = Math.ceil(GRID / 2);
  for (let row = 0; row < GRID; row += 1) {
    for (let column = 0; column < half; column += 1) {
      if (nibble(2 + row * half + column) % 2 === 0) continue;
      for (const x of new Set([column, GRID - 1 - column])) {
        cells.push({ x: offset + x * size, y: offset + row * size, size });
      }
    }
  }
  const color = AVATAR_COLORS[(nibble(0) * 16 + nibble(1)) % AVATAR_COLORS.length];
  return { color, cells };
}
