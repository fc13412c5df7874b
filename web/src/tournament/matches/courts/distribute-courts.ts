/** One court (index among the active courts) paired with one check-box column. */
export interface CourtColumnPair {
  court: number;
  column: number;
}

/**
 * Spreads m columns over n active courts in blocks as even as rounding allows; with fewer columns than courts
 * the roles swap, so every column still gets a block of courts.
 */
export function distributeCourts(n: number, m: number): CourtColumnPair[] {
  if (n <= 0 || m <= 0) return [];
  const swapped = m < n;
  const small = Math.min(n, m);
  const large = Math.max(n, m);
  const per = Math.round(large / small);
  let remainder = large - per * small;
  let offset = 0;
  const pairs: CourtColumnPair[] = [];
  for (let block = 0; block < small; block++) {
    let extra = 0;
    if (remainder > 0) {
      extra = 1;
      remainder--;
    } else if (remainder < 0) {
      extra = -1;
      remainder++;
    }
    for (let step = 0; step < per + extra; step++) {
      const item = offset + block * per + step;
      pairs.push(swapped ? { court: item, column: block } : { court: block, column: item });
    }
    offset += extra;
  }
  return pairs;
}
