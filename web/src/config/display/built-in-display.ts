import { DisplayAttachment, DisplayScreen, DisplayTheme } from './qor-display-config';

const LOGO_DARK_BG = 'brackora-logo-dark-bg.svg';
const LOGO_LIGHT_BG = 'brackora-logo-light-bg.svg';

function logoSvg(fill: string): string {
  return (
    '<svg xmlns="http://www.w3.org/2000/svg" width="300" height="100" viewBox="0 0 300 100">' +
    '<text x="50%" y="50%" dominant-baseline="middle" text-anchor="middle" font-family="Roboto, sans-serif" ' +
    `font-size="33" font-weight="700" fill="${fill}">Brackora 3</text></svg>`
  );
}

function svgAttachment(svg: string): DisplayAttachment {
  return { content_type: 'image/svg+xml', data: `data:image/svg+xml;base64,${btoa(svg)}` };
}

/** The product logo for a dark and for a light background, shown until a configuration arrives. */
export const BUILT_IN_ATTACHMENTS: Readonly<Record<string, DisplayAttachment>> = {
  [LOGO_DARK_BG]: svgAttachment(logoSvg('#ffffff')),
  [LOGO_LIGHT_BG]: svgAttachment(logoSvg('#1b1b1b')),
};

export const BUILT_IN_SCREEN: Readonly<DisplayScreen> = {
  _id: 'default',
  name: 'default',
  fontSize: 20,
  gridConfig: { minCols: 24, maxCols: 24, minRows: 14, maxRows: 14 },
  widgets: [
    {
      _id: 'logo',
      type: 'image',
      x: 8,
      y: 5,
      cols: 8,
      rows: 4,
      options: { imageDataDarkBg: LOGO_DARK_BG, imageDataLightBg: LOGO_LIGHT_BG },
    },
  ],
};

export const BUILT_IN_THEME: Readonly<DisplayTheme> = {
  _id: 'dark',
  name: 'dark',
  dark: true,
  colors: {
    primary: '#8EBD5E',
    secondary: '#e16f3d',
    background: '#1b1b1b',
    header: '#2d2d2d',
    tableBg: '#1e1e1e',
    headerText: '#a5a5a5',
    text: '#ffffff',
    disabledText: '#6F6F6F',
    onPrimaryText: '#ffffff',
    separator: '#787878',
    secondarySeparator: '#000000',
    headline: '#ffffff',
    widgetBorder: '#000000',
    eliminationLine: '#e0e0e0',
    eliminationBox: '#222326',
    eliminationBoxText: '#fafafa',
  },
};
