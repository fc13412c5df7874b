import { a4Document, pageFooter } from './page-chrome';
import { byCourt, type PdfDocument, type PrintChrome, type PrintMatch, type PrintRound, type Translate } from './print-models';

const GREY = '#666666';
const STYLES = {
  h1: { fontSize: 20, bold: true, margin: [0, 0, 0, 37.5] },
  h1a: { fontSize: 18, bold: true, color: GREY, margin: [0, 0, 0, 37.5] },
  cell: { margin: [0, 6, 0, 6] },
};

interface ListedMatch {
  match: PrintMatch;
  shortRoundName: string;
  courtName?: string;
}

function result(match: PrintMatch) {
  const [a, b] = match.points ?? [];
  if (match.state === 'played' && a !== undefined && b !== undefined) {
    return {
      style: 'cell',
      table: { widths: [20, 6, 20], body: [[String(a), ' : ', String(b)]] },
      layout: 'noBorders',
      color: GREY,
      alignment: 'center',
    };
  }
  return { text: 'vs', style: 'cell', color: GREY, alignment: 'center' };
}

function table(translate: Translate, listed: readonly ListedMatch[], withRound: boolean) {
  const cell = (text: string, extra: Record<string, unknown> = {}) => ({ text, style: 'cell', ...extra });
  const header = [
    cell(translate('TOURNAMENT-TABLE_HEAD-COURT'), { bold: true, alignment: 'center' }),
    ...(withRound ? [cell(translate('TOURNAMENT-TABLE_HEAD-ROUND'), { bold: true, alignment: 'center' })] : []),
    cell(''),
    cell(translate('TOURNAMENT-PRINT_PDF-TEAM_LEFT'), { bold: true }),
    cell(''),
    cell(''),
    cell(translate('TOURNAMENT-PRINT_PDF-TEAM_RIGHT'), { bold: true }),
  ];
  const rows = byCourt(listed.filter(({ match }) => match.homeName && match.awayName)).map(({ match, shortRoundName, courtName }) => [
    cell(courtName ?? '', { alignment: 'center' }),
    ...(withRound ? [cell(shortRoundName, { alignment: 'center' })] : []),
    cell(''),
    cell(match.homeName),
    result(match),
    cell(''),
    cell(match.awayName),
  ]);
  if (rows.length === 0) return undefined;
  return {
    table: { headerRows: 1, dontBreakRows: true, widths: [42, ...(withRound ? [42] : []), 0, '*', 46, 50, '*'], body: [header, ...rows] },
    layout: 'lightHorizontalLines',
  };
}

const listed = (round: PrintRound, match: PrintMatch): ListedMatch => ({ match, shortRoundName: round.shortName, courtName: match.courtName });

/** Landscape lists: the matches on a court, or one page per round; undefined when nothing is listed. */
export function matchListDocument(
  translate: Translate,
  chrome: PrintChrome,
  stageName: string,
  rounds: readonly PrintRound[],
  onlyActive: boolean,
  includeFinished: boolean,
): PdfDocument | undefined {
  const content: unknown[] = [];
  if (onlyActive) {
    const active = rounds.flatMap((round) => round.matches.filter((match) => match.active && match.courtName).map((match) => listed(round, match)));
    const list = table(translate, active, true);
    if (list) content.push({ text: chrome.tournamentName, style: 'h1' }, list);
  } else {
    for (const round of rounds) {
      const matches = round.matches.filter((match) => includeFinished || match.state !== 'played').map((match) => listed(round, match));
      const list = table(translate, matches, false);
      if (!list) continue;
      const heading = {
        columns: [
          { text: chrome.tournamentName, style: 'h1', width: 'auto' },
          { text: stageName ? `${stageName} - ${round.name}` : round.name, style: 'h1a', margin: [20, 2, 0, 37.5] },
        ],
        ...(content.length > 0 ? { pageBreak: 'before' } : {}),
      };
      content.push(heading, list);
    }
  }
  if (content.length === 0) return undefined;
  return { ...a4Document('landscape', [50, 50, 50, 60], content), footer: pageFooter(chrome), styles: STYLES };
}
