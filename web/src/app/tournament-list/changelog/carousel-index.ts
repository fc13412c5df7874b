/** The image a carousel moves to: an index past the end wraps to the start, a negative one shows the last. */
export function carouselIndex(index: number, count: number): number {
  if (count === 0) return 0;
  return index < 0 ? count - 1 : index % count;
}
