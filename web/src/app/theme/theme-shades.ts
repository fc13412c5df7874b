import { argbFromRgb, blueFromArgb, greenFromArgb, Hct, hexFromArgb, redFromArgb, TonalPalette } from '@material/material-color-utilities';

import { ColorComponents } from './hex-components';

export interface ThemeShade {
  /** "50" to "900", "A100" to "A700". */
  name: string;
  /** "#rrggbb". */
  color: string;
  /** The text colour to write on it: black or white. */
  contrast: string;
}

// How far each shade lies from the base colour's tone towards white (negative: towards black).
const TONE_STEPS: readonly [string, number][] = [
  ['50', 0.88],
  ['100', 0.7],
  ['200', 0.5],
  ['300', 0.3],
  ['400', 0.14],
  ['500', 0],
  ['600', -0.1],
  ['700', -0.22],
  ['800', -0.34],
  ['900', -0.5],
];

// The accent shades: lighter and darker like their plain twins, in a more saturated palette.
const ACCENT_STEPS: readonly [string, number][] = [
  ['A100', 0.7],
  ['A200', 0.5],
  ['A400', 0.14],
  ['A700', -0.22],
];
const ACCENT_CHROMA_FACTOR = 1.5;

/** Colours at least this bright (0 to 255, weighted as the eye sees them) get black text. */
const CONTRAST_THRESHOLD = 200;

function toneAt(baseTone: number, step: number): number {
  return step >= 0 ? baseTone + (100 - baseTone) * step : baseTone + baseTone * step;
}

function brightness(argb: number): number {
  return (redFromArgb(argb) * 299 + greenFromArgb(argb) * 587 + blueFromArgb(argb) * 114) / 1000;
}

function shade(name: string, argb: number): ThemeShade {
  return {
    name,
    color: hexFromArgb(argb),
    contrast: brightness(argb) >= CONTRAST_THRESHOLD ? '#000000' : '#ffffff',
  };
}

/**
 * Fourteen shades of one colour, light to dark: tones of the palette of its hue and chroma, "500" being the
 * colour itself, and the accent shades from the same hue at a raised chroma.
 */
export function themeShades([red, green, blue]: ColorComponents): ThemeShade[] {
  const base = argbFromRgb(red, green, blue);
  const hct = Hct.fromInt(base);
  const palette = TonalPalette.fromHueAndChroma(hct.hue, hct.chroma);
  const accents = TonalPalette.fromHueAndChroma(hct.hue, hct.chroma * ACCENT_CHROMA_FACTOR);
  return [
    ...TONE_STEPS.map(([name, step]) => shade(name, step === 0 ? base : palette.tone(toneAt(hct.tone, step)))),
    ...ACCENT_STEPS.map(([name, step]) => shade(name, accents.tone(toneAt(hct.tone, step)))),
  ];
}
