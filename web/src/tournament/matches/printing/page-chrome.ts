import type { PrintChrome, PrintLogo } from './print-models';

const SIDE_MARGIN = 50;

/** The logo 100 pt wide, or an empty column. */
export function logoContent(logo: PrintLogo, extra: Record<string, unknown> = {}): Record<string, unknown> {
  if (!logo) return { text: '', width: 100, ...extra };
  return { ...logo, width: 100, ...extra };
}

/** The footer of lists and tables: the date left, the logo right, at the page's side margins. */
export function pageFooter(chrome: PrintChrome): Record<string, unknown> {
  return {
    margin: [SIDE_MARGIN, 15, SIDE_MARGIN, 0],
    columns: [
      { text: chrome.date, fontSize: 12, margin: [0, 10, 0, 0] },
      { stack: [logoContent(chrome.logo)], alignment: 'right', width: 'auto' },
    ],
  };
}

/** Every document's frame: A4, Roboto 14 pt. */
export function a4Document(orientation: 'portrait' | 'landscape', pageMargins: number[], content: unknown[]) {
  return { pageSize: 'A4', pageOrientation: orientation, pageMargins, content, defaultStyle: { font: 'Roboto', fontSize: 14 } };
}
