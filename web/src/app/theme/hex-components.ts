/** The red, green and blue components of a colour, each 0 to 255. */
export type ColorComponents = [number, number, number];

const SHORT_HEX = /^#[0-9a-f]{3}$/i;
const LONG_HEX = /^#[0-9a-f]{6}$/i;

/** "#rgb" doubles each digit, "#rrggbb" reads the pairs; anything else is black, so no token ever holds "NaN". */
export function hexToComponents(color: string): ColorComponents {
  const digits = SHORT_HEX.test(color)
    ? [...color.slice(1)].map((digit) => digit + digit)
    : LONG_HEX.test(color)
      ? [color.slice(1, 3), color.slice(3, 5), color.slice(5, 7)]
      : ['00', '00', '00'];
  return digits.map((pair) => parseInt(pair, 16)) as ColorComponents;
}
