export type WidgetOptionType = 'number' | 'fontSize' | 'checkbox' | 'select' | 'text' | 'textarea' | 'file';

export interface WidgetOptionChoice {
  value: string | number;
  label: string;
}

export interface WidgetOptionDefinition {
  type: WidgetOptionType;
  /** The key in the widget's `options`. */
  property: string;
  translationKey: string;
  default: unknown;
  required?: boolean;
  /** Suffix shown beside the editor field. */
  unit?: string;
  /** The choices of a select. */
  options?: WidgetOptionChoice[];
  extraClass?: string;
  /** The displays page offers a control for it. */
  remoteControl?: boolean;
  /** One value for every widget of the shown screen. */
  screenWide?: boolean;
  /** One value for every screen. */
  global?: boolean;
}

export interface WidgetDefinition {
  /** The widget `type` it describes. */
  id: string;
  /** The English label of the editor's add menu. */
  name: string;
  options?: WidgetOptionDefinition[];
}

/** Remote-control values by group: `_global`, `_screen`, or a widget's id. */
export type WidgetControlValues = Record<string, Record<string, unknown>>;

export const GLOBAL_CONTROL_GROUP = '_global';
export const SCREEN_CONTROL_GROUP = '_screen';
