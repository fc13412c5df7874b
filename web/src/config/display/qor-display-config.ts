/** The colour keys of a display theme, in the order the theme editors list them. */
export const DISPLAY_THEME_COLOR_KEYS = [
  'primary',
  'secondary',
  'background',
  'header',
  'tableBg',
  'headerText',
  'text',
  'disabledText',
  'onPrimaryText',
  'separator',
  'secondarySeparator',
  'headline',
  'widgetBorder',
  'eliminationLine',
  'eliminationBox',
  'eliminationBoxText',
] as const;

export type DisplayThemeColorKey = (typeof DISPLAY_THEME_COLOR_KEYS)[number];

/** Each value is "#" followed by 3 or 6 hexadecimal digits. */
export type DisplayThemeColors = Record<DisplayThemeColorKey, string>;

export interface DisplayTheme {
  _id: string;
  name: string;
  /** A dark background: images then use their dark-background variant. */
  dark: boolean;
  colors: DisplayThemeColors;
}

export interface DisplayGridConfig {
  minCols: number;
  maxCols: number;
  minRows: number;
  maxRows: number;
}

/** Attachment names of a full-screen background. */
export interface DisplayBackgroundImage {
  imageDataDarkBg: string;
  imageDataLightBg: string;
}

export interface DisplayWidget {
  _id: string;
  type: string;
  x: number;
  y: number;
  cols: number;
  rows: number;
  /** 1 to 3; absent means 1. */
  layerIndex?: number;
  options: Record<string, unknown>;
}

export interface DisplayScreen {
  _id: string;
  name: string;
  fontSize: number;
  gridConfig: DisplayGridConfig;
  widgets: DisplayWidget[];
  backgroundImage?: DisplayBackgroundImage;
}

/** An inline image: `data` is Base64, or a complete data URL. */
export interface DisplayAttachment {
  content_type: string;
  data: string;
}

export interface QorDisplayConfig {
  _id: string;
  screens: DisplayScreen[];
  themes: DisplayTheme[];
  _attachments: Record<string, DisplayAttachment>;
}

/** What one display shows; the control values are grouped by `_global`, `_screen` and widget id. */
export interface DisplayState {
  screenId: string;
  themeId: string;
  displayWidgetControlValues: Record<string, Record<string, unknown>>;
}

export interface DisplayGeneralConfig {
  /** Empty when the tournament has no public result page. */
  resultPageUrl: string;
}

/** The payload that hands a display its whole configuration. */
export interface DisplayMainConfig {
  displayConfig: QorDisplayConfig;
  generalConfig: DisplayGeneralConfig;
  state: DisplayState;
}
