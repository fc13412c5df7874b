import { a4Document, pageFooter } from './page-chrome';
import {
  type PdfDocument,
  type PrintChrome,
  type PrintFinalRow,
  type PrintStandingsGroup,
  placeTexts,
  type Translate,
} from './print-models';

const PAGE_MARGINS = [50, 50, 50, 60];

function groupTable(translate: Translate, group: PrintStandingsGroup) {
  const places = placeTexts(group.entries.map((entry) => entry.result));
  const header = [
    { text: '#', bold: true, alignment: 'center' },
    { text: 'Name', bold: true },
    ...group.columns.map((column) => ({ text: translate(`STANDINGS-TABLE_HEAD_${column}`), bold: true, alignment: 'center' })),
  ];
  const rows = group.entries.map((entry, index) => [
    { text: places[index], bold: true, alignment: 'center' },
    { text: entry.entryName },
    ...group.columns.map((column) => ({ text: column in entry.stats ? String(entry.stats[column]) : '', alignment: 'center' })),
  ]);
  return {
    table: { headerRows: 1, dontBreakRows: true, widths: [20, '*', ...group.columns.map(() => 34)], body: [header, ...rows] },
    layout: 'lightHorizontalLines',
  };
}

function heading(translate: Translate, group: PrintStandingsGroup): string {
  return group.ownName ? `${translate('TOURNAMENT-PRINT_LABEL-GROUP')} ${group.ownName}` : group.groupName;
}

/** One table per group, each on its own page when there are several; undefined without a row. */
export function standingsDocument(translate: Translate, chrome: PrintChrome, groups: readonly PrintStandingsGroup[]): PdfDocument | undefined {
  const printed = groups.filter((group) => group.entries.length > 0);
  if (printed.length === 0) return undefined;
  const title = (extra: Record<string, unknown>) => ({ text: chrome.tournamentName, fontSize: 20, bold: true, alignment: 'center', ...extra });
  const content =
    groups.length === 1
      ? [title({ margin: [0, 0, 0, 50] }), groupTable(translate, printed[0])]
      : printed.flatMap((group, index) => [
          title(index > 0 ? { pageBreak: 'before' } : {}),
          { text: heading(translate, group), fontSize: 16, bold: true, margin: [0, 35, 0, 25] },
          groupTable(translate, group),
        ]);
  return { ...a4Document('portrait', PAGE_MARGINS, content), footer: pageFooter(chrome) };
}

/** A knock-out stage's final places, centred; undefined without a final place. */
export function finalTableDocument(chrome: PrintChrome, stageName: string, rows: readonly PrintFinalRow[]): PdfDocument | undefined {
  if (rows.length === 0) return undefined;
  const body = rows.map((row, index) => {
    const newRank = index === 0 || rows[index - 1].rank !== row.rank;
    const margin = newRank ? [12, 12, 12, 4] : [12, 4, 12, 4];
    return [
      { text: newRank ? String(row.rank) : '', bold: true, alignment: 'center', margin: [0, margin[1], 0, margin[3]] },
      { text: row.entryName, margin },
    ];
  });
  const content = [
    { text: chrome.tournamentName, fontSize: 20, bold: true, alignment: 'center', margin: [0, 0, 0, 20] },
    ...(stageName ? [{ text: stageName, fontSize: 18, bold: true, alignment: 'center', margin: [0, 0, 0, 25] }] : []),
    {
      columns: [{ width: '*', text: '' }, { width: 'auto', table: { widths: [20, 'auto'], body }, layout: 'noBorders' }, { width: '*', text: '' }],
    },
  ];
  return { ...a4Document('portrait', PAGE_MARGINS, content), footer: pageFooter(chrome) };
}
