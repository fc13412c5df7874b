/** How star i (from 1) of a rating is drawn. */
export type StarFill = 'full' | 'half' | 'empty';

export function starFill(star: number, rating: number): StarFill {
  if (star <= Math.floor(rating)) return 'full';
  return star - 0.5 <= rating ? 'half' : 'empty';
}

// The strip has this much room on either side of its stars.
const STRIP_PADDING = 10;

/**
 * The rating at a pointer position over a strip of stars: the share of the width between the paddings, rounded up
 * to the next half star (whole star without halves) and kept within 0 and the number of stars.
 */
export function ratingAt(x: number, strip: { left: number; width: number }, maxStars: number, halves: boolean): number {
  const share = (x - strip.left - STRIP_PADDING) / (strip.width - 2 * STRIP_PADDING);
  const steps = halves ? 2 : 1;
  const rating = Math.ceil(share * maxStars * steps) / steps;
  return Math.min(maxStars, Math.max(0, rating));
}
