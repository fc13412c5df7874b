import type { WidgetDefinition, WidgetOptionChoice, WidgetOptionDefinition } from './widget-definition';

/** What the definitions depend on outside themselves. */
export interface WidgetDefinitionContext {
  /** The address a QR code shows when it names none. */
  liveResultsUrl: string;
  /** When the program started: snow falls by default in December. */
  startedAt: Date;
}

const COLOR_CHOICES = choices(['default', 'Default'], ['primary', 'Primary'], ['secondary', 'Secondary']);
const ALIGN_CHOICES = choices(['left', 'Left'], ['center', 'Center'], ['right', 'Right']);
const VERTICAL_ALIGN_CHOICES = choices(['top', 'Top'], ['middle', 'Middle'], ['bottom', 'Bottom']);

const fontSize = (fallback: number): WidgetOptionDefinition =>
  remote(number('fontSize', 'DISPLAY-WIDGET_CONFIG-FONT_SIZE', fallback, true));
const rowHeight = (fallback: number): WidgetOptionDefinition =>
  remote(number('rowHeight', 'DISPLAY-WIDGET_CONFIG-ROW_HEIGHT', fallback, true));
const showHeadline = remote(checkbox('showHeadline', 'DISPLAY-WIDGET_CONFIG-SHOW_HEADLINE', true));
const showElapsedTime = screenWide(checkbox('showElapsedTime', 'DISPLAY-WIDGET_CONFIG-SHOW_ELAPSED_TIME', true));
const showDiscipline = screenWide(checkbox('showDiscipline', 'DISPLAY-WIDGET_CONFIG-SHOW_DISCIPLINE', true));
const showGroup = screenWide(checkbox('showGroup', 'DISPLAY-WIDGET_CONFIG-SHOW_GROUP', true));
const showRound = screenWide(checkbox('showRound', 'DISPLAY-WIDGET_CONFIG-SHOW_ROUND', true));
const colorOption = select('color', 'COLOR', 'default', COLOR_CHOICES);

export const TOURNAMENT_NAME_WIDGET: WidgetDefinition = {
  id: 'tournament-name',
  name: 'Tournament Name',
  options: [{ type: 'fontSize', property: 'fontSize', translationKey: 'FONT_SIZE', default: 24 }],
};

export const CURRENT_MATCHES_WIDGET: WidgetDefinition = {
  id: 'current-matches',
  name: 'Current Matches',
  options: [
    fontSize(20),
    rowHeight(80),
    showHeadline,
    remote(checkbox('showTableHeader', 'DISPLAY-WIDGET_CONFIG-SHOW_TABLE_HEADER', true)),
    showElapsedTime,
    showDiscipline,
    showGroup,
    showRound,
    checkbox('groupByOrigin', 'DISPLAY-WIDGET_CONFIG-GROUP_BY_ORIGIN', false),
    { ...number('numColumns', 'DISPLAY-WIDGET_CONFIG-NUM_COLUMNS', 1, true), unit: 'columns' },
    checkbox('highlightNewMatches', 'DISPLAY-WIDGET_CONFIG-HIGHLIGHT_NEW_MATCHES', true),
  ],
};

export const NEXT_MATCHES_WIDGET: WidgetDefinition = {
  id: 'next-matches',
  name: 'Upcoming Matches',
  options: [fontSize(20), rowHeight(40), showHeadline, showDiscipline, showGroup, showRound, showElapsedTime],
};

export const PREV_MATCHES_WIDGET: WidgetDefinition = { id: 'prev-matches', name: 'Last Matches' };

const treeKey = (property: string): string =>
  `ELIMINATION_TREE_${property.replace(/[A-Z]/g, (letter) => `_${letter}`).toUpperCase()}`;
const treeCheckbox = (property: string): WidgetOptionDefinition => checkbox(property, treeKey(property), true);
const treePixels = (property: string, fallback: number): WidgetOptionDefinition => ({
  ...number(property, treeKey(property), fallback),
  unit: 'px',
});

export const ELIMINATION_TREE_WIDGET: WidgetDefinition = {
  id: 'elimination-tree',
  name: 'Elimination Tree',
  options: [
    treeCheckbox('centered'),
    treePixels('boxWidth', 220),
    treePixels('boxHeight', 110),
    treePixels('columnGap', 56),
    treePixels('rowGap', 48),
    treeCheckbox('showLabels'),
    treeCheckbox('labelTopPosition'),
    treeCheckbox('enableRotation'),
    treeCheckbox('showTreeName'),
  ],
};

export const REGISTRATION_LIST_WIDGET: WidgetDefinition = {
  id: 'registration-list',
  name: 'Registrations',
  options: [
    remote({ type: 'fontSize', property: 'fontSize', translationKey: 'DISPLAY-WIDGET_CONFIG-FONT_SIZE', default: 18 }),
    remote(number('rowHeight', 'DISPLAY-WIDGET_CONFIG-ROW_HEIGHT', 48)),
    remote(number('columnCount', 'DISPLAY-WIDGET_CONFIG-COLUMN_COUNT', 6)),
    select(
      'sort',
      'DISPLAY-WIDGET_CONFIG-SORT',
      'byName:asc',
      choices(
        ['byName:asc', 'Name Asc'],
        ['byName:desc', 'Name Desc'],
        ['byAdded:asc', 'Added Asc'],
        ['byAdded:desc', 'Added Desc'],
      ),
    ),
    checkbox('groupByLetter', 'DISPLAY-WIDGET_CONFIG-GROUP_BY_LETTER', true),
    select(
      'textColor',
      'DISPLAY-WIDGET_CONFIG-TEXT_COLOR',
      'text',
      choices(['text', 'text'], ['primary', 'primary'], ['secondary', 'secondary']),
    ),
  ],
};

export const STANDINGS_TABLE_WIDGET: WidgetDefinition = {
  id: 'standings-table',
  name: 'Standings Table',
  options: [
    remote(number('fontSize', 'DISPLAY-WIDGET_CONFIG-FONT_SIZE', 13, true)),
    number('numColumns', 'DISPLAY-WIDGET_CONFIG-NUM_COLUMNS', 1),
    remote(number('scrollSpeed', 'DISPLAY-WIDGET_CONFIG-SCROLL_SPEED', 5)),
    remote(checkbox('disableScroll', 'DISPLAY-WIDGET_CONFIG-DISABLE_SCROLL', false)),
    select('verticalAlign', 'DISPLAY-WIDGET_CONFIG-VERTICAL_ALIGN', 'top', VERTICAL_ALIGN_CHOICES),
    number('maxStandingsColumns', 'DISPLAY-WIDGET_CONFIG-MAX_STANDINGS_COLUMNS', 5),
  ],
};

export const IMAGE_WIDGET: WidgetDefinition = {
  id: 'image',
  name: 'Image',
  options: [
    imageFile('imageDataDarkBg', 'IMAGE-DARK-BG', 'dark-bg'),
    imageFile('imageDataLightBg', 'IMAGE-LIGHT-BG', 'light-bg'),
  ],
};

export const TEXT_WIDGET: WidgetDefinition = {
  id: 'text',
  name: 'Text',
  options: [
    { type: 'textarea', property: 'content', translationKey: 'TEXT_CONTENT', default: 'Text Widget!', required: true },
    { type: 'fontSize', property: 'fontSize', translationKey: 'FONT_SIZE', default: 24 },
    select(
      'fitMode',
      'DISPLAY-WIDGET_CONFIG-TEXT_FIT',
      'shrink',
      choices(['fixed', 'Fixed size'], ['shrink', 'Shrink to fit'], ['fill', 'Fill box']),
    ),
    select('align', 'TEXT_ALIGN', 'left', ALIGN_CHOICES),
    select('fontFamily', 'FONT_FAMILY', 'roboto', choices(['roboto', 'Roboto'], ['condensed', 'Roboto Condensed'])),
    select('bold', 'BOLD', 400, choices([400, 'Normal'], [500, 'Medium'], [700, 'Bold'])),
    colorOption,
    select('verticalAlign', 'VERTICAL_ALIGN', 'middle', VERTICAL_ALIGN_CHOICES),
  ],
};

export const USER_TEXT_WIDGET: WidgetDefinition = {
  id: 'user-text',
  name: 'User Text',
  options: [
    remote({ type: 'fontSize', property: 'fontSize', translationKey: 'DISPLAY-WIDGET_CONFIG-FONT_SIZE', default: 24 }),
    remote(select('align', 'DISPLAY-WIDGET_CONFIG-TEXT_ALIGN', 'left', ALIGN_CHOICES)),
    remote(number('columnCount', 'DISPLAY-WIDGET_CONFIG-COLUMN_COUNT', 1)),
    {
      type: 'textarea',
      property: 'globalUserText',
      translationKey: 'DISPLAY-WIDGET_CONFIG-TEXT_CONTENT',
      default: '',
      required: true,
      remoteControl: true,
      global: true,
    },
  ],
};

export const RESULT_PAGE_QR_CODE_WIDGET: WidgetDefinition = {
  id: 'result-page-qr-code',
  name: 'Result Page QR Code',
  options: [colorOption],
};

function qrCodeWidget(liveResultsUrl: string): WidgetDefinition {
  return {
    id: 'qr-code',
    name: 'QR Code',
    options: [
      { type: 'text', property: 'qrContent', translationKey: 'QR_CONTENT', default: liveResultsUrl },
      colorOption,
    ],
  };
}

function snowWidget(startedAt: Date): WidgetDefinition {
  const december = startedAt.getMonth() === 11;
  return {
    id: 'snow',
    name: 'Snow',
    options: [remote(checkbox('enabled', 'DISPLAY-WIDGET_CONFIG-ENABLE_SNOW', december))],
  };
}

/** The types the editors can add, in the order of their add menu. */
export function registeredWidgetDefinitions(context: WidgetDefinitionContext): WidgetDefinition[] {
  return [
    TOURNAMENT_NAME_WIDGET,
    CURRENT_MATCHES_WIDGET,
    NEXT_MATCHES_WIDGET,
    PREV_MATCHES_WIDGET,
    ELIMINATION_TREE_WIDGET,
    REGISTRATION_LIST_WIDGET,
    STANDINGS_TABLE_WIDGET,
    IMAGE_WIDGET,
    TEXT_WIDGET,
    USER_TEXT_WIDGET,
    qrCodeWidget(context.liveResultsUrl),
    snowWidget(context.startedAt),
  ];
}

function number(
  property: string,
  translationKey: string,
  fallback: number,
  required?: boolean,
): WidgetOptionDefinition {
  return { type: 'number', property, translationKey, default: fallback, ...(required ? { required } : {}) };
}

// The value of a file option is an attachment name.
function imageFile(property: string, translationKey: string, extraClass: string): WidgetOptionDefinition {
  return { type: 'file', property, translationKey, default: '', required: true, extraClass };
}

function checkbox(property: string, translationKey: string, fallback: boolean): WidgetOptionDefinition {
  return { type: 'checkbox', property, translationKey, default: fallback };
}

function select(
  property: string,
  translationKey: string,
  fallback: string | number,
  options: WidgetOptionChoice[],
): WidgetOptionDefinition {
  return { type: 'select', property, translationKey, default: fallback, options };
}

function remote(option: WidgetOptionDefinition): WidgetOptionDefinition {
  return { ...option, remoteControl: true };
}

function screenWide(option: WidgetOptionDefinition): WidgetOptionDefinition {
  return { ...option, remoteControl: true, screenWide: true };
}

function choices(...pairs: [string | number, string][]): WidgetOptionChoice[] {
  return pairs.map(([value, label]) => ({ value, label }));
}
