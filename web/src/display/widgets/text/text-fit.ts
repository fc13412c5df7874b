/** How a text widget sizes its text. */
export type TextFitMode = 'fixed' | 'shrink' | 'fill';

const SMALLEST_SIZE = 6;

/**
 * The font size for the text in its box; `fits` measures the text at a size. "fill" searches down from the box's
 * height, "shrink" from the chosen size when that does not fit.
 */
export function textFitFontSize(
  mode: TextFitMode,
  fontSize: number,
  boxHeight: number,
  fits: (size: number) => boolean,
): number {
  if (mode === 'fixed') return fontSize;
  if (mode === 'fill') return largestFitting(Math.max(SMALLEST_SIZE, boxHeight), fits);
  return fits(fontSize) ? fontSize : largestFitting(fontSize, fits);
}

// A start below the smallest size is kept: the search would otherwise make the text larger than asked for.
function largestFitting(start: number, fits: (size: number) => boolean): number {
  if (start < SMALLEST_SIZE) return start;
  let low = SMALLEST_SIZE;
  let high = start;
  while (high - low > 1) {
    const middle = Math.floor((low + high) / 2);
    if (fits(middle)) low = middle;
    else high = middle;
  }
  return low;
}
