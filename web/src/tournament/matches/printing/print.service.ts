import { inject, Injectable } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';

import { TournamentService } from '../../../data/tournament/tournament.service';
import { getSelectedColumns, matchPoints, modeConfig, toSlug } from '../../../engine';
import type { Group, Match, MatchSide, Round, StandingsRow } from '../../../engine';
import { ToastService } from '../../../ui-kit/toasts/toast.service';
import { roundDisplayName } from '../../../ui-kit/tournament/round-display-name';
import { matchListDocument } from './match-list-document';
import { PdfGeneratorService } from './pdf-generator.service';
import { PrintChromeLoader } from './print-chrome';
import {
  finalTable,
  groupPrintName,
  type PdfDocument,
  type PrintChrome,
  type PrintMatch,
  type PrintRound,
  type PrintStandingsGroup,
  stagePrintName,
  type Translate,
} from './print-models';
import { scoreLabels, scoreSheetsDocument } from './score-sheets-document';
import { finalTableDocument, standingsDocument } from './standings-document';

/**
 * Builds the three documents of a stage from the open tournament and opens them. Everything up to opening the
 * document's window runs before the first wait, inside the click that asked for it; an unknown stage rejects.
 */
@Injectable({ providedIn: 'root' })
export class PrintService {
  private readonly tournaments = inject(TournamentService);
  private readonly translateService = inject(TranslateService);
  private readonly pdf = inject(PdfGeneratorService);
  private readonly chrome = inject(PrintChromeLoader);
  private readonly toasts = inject(ToastService);
  private readonly translate: Translate = (key, params) => String(this.translateService.instant(key, params ?? {}));

  async generateScoreSheets(stageId: string, groupId?: string, roundIndex?: number, onlyActive = false): Promise<boolean> {
    const labels = scoreLabels(this.reader.stageById(stageId).options.matchConfigurations ?? []);
    const rounds = this.rounds(stageId, groupId, roundIndex);
    const stageName = this.stageName(stageId);
    return this.open('score-sheets', (chrome) => scoreSheetsDocument(this.translate, chrome, stageName, labels, rounds, onlyActive));
  }

  async generateMatches(stageId: string, groupId?: string, roundIndex?: number, onlyActive = false, includeFinished = false): Promise<boolean> {
    const rounds = this.rounds(stageId, groupId, roundIndex);
    const stageName = this.stageName(stageId);
    return this.open('matches', (chrome) => matchListDocument(this.translate, chrome, stageName, rounds, onlyActive, includeFinished));
  }

  async generateStandings(stageId: string, groupId?: string): Promise<boolean> {
    const stage = this.reader.stageById(stageId);
    if (modeConfig(stage.tournamentMode).elimination) {
      const rows = finalTable(this.reader.standingsByStage(stageId).flat()).map((row) => ({
        rank: row.result ?? 0,
        entryName: this.entryName(row.entryId),
      }));
      const stageName = this.stageName(stageId);
      return this.open('standings', (chrome) => finalTableDocument(chrome, stageName, rows));
    }
    const groups = this.groups(stageId, groupId).map((group) => this.standingsGroup(group));
    return this.open('standings', (chrome) => standingsDocument(this.translate, chrome, groups));
  }

  private get reader() {
    return this.tournaments.reader;
  }

  /** Nothing to print gives a toast and no window; the window opens before anything is awaited. */
  private async open(kind: string, build: (chrome: PrintChrome) => PdfDocument | undefined): Promise<boolean> {
    const tournament = this.reader.tournamentById(this.tournaments.tournamentId);
    if (!build(this.chrome.withoutLogo(tournament))) {
      this.toasts.toast('TOURNAMENT-SNACKBAR-NOTHING_TO_PRINT');
      return false;
    }
    const target = this.pdf.openTarget(`${toSlug(tournament.name) || 'tournament'}-${kind}.pdf`);
    const document = build(await this.chrome.load(tournament))!;
    const opened = await this.pdf.openPdf(document, target);
    if (!opened) this.toasts.errToast('TOURNAMENT-SNACKBAR-PDF_ERROR');
    return opened;
  }

  private groups(stageId: string, groupId?: string): Group[] {
    if (groupId) return [this.reader.groupById(groupId)];
    return [...this.reader.groupsByStage(stageId)].sort((a, b) => a.order - b.order);
  }

  private stageName(stageId: string): string {
    const stage = this.reader.stageById(stageId);
    const several = this.reader.disciplinesByTournament(stage.tournamentId).length > 1;
    const shortName = several ? this.reader.disciplineNameByStage(stageId).shortName : undefined;
    return stagePrintName(this.translate, stage.name, shortName);
  }

  private rounds(stageId: string, groupId?: string, roundIndex?: number): PrintRound[] {
    const groups = this.groups(stageId, groupId);
    const prefixed = !groupId && groups.length > 1;
    return groups.flatMap((group) => {
      const groupName = groupPrintName(this.translate, group);
      return this.reader
        .roundsByGroup(group._id)
        .filter((round) => roundIndex === undefined || round.index === roundIndex)
        .map((round) => this.round(round, groupName, prefixed));
    });
  }

  private round(round: Round, groupName: string, prefixed: boolean): PrintRound {
    const prefix = prefixed ? `${groupName} - ` : '';
    const name = prefix + roundDisplayName(this.translateService, round);
    const shortName = prefix + roundDisplayName(this.translateService, round, { short: true });
    return { name, shortName, index: round.index, groupName, matches: this.reader.matchesByRound(round._id).map((match) => this.match(match, name)) };
  }

  private match(match: Match, roundName: string): PrintMatch {
    const [home, away] = [this.sideNames(match.entries[0] ?? null), this.sideNames(match.entries[1] ?? null)];
    const active = this.reader.activeMatchByMatchId(match._id);
    const activeCourt = active[0] ? this.reader.courtById(active[0].courtId)?.name : undefined;
    const courts = this.reader.courtsByIds(match.courts ?? []).map((court) => court.name).join(', ');
    const encounters = match.encounters.map((sets) => {
      const scored = sets.some(([a, b]) => a !== null || b !== null);
      const sum = (side: 0 | 1) => sets.reduce((total, set) => total + (set[side] ?? 0), 0);
      return (scored ? [sum(0), sum(1)] : ['', '']) as [number | '', number | ''];
    });
    return {
      homeName: home.join(' / '),
      awayName: away.join(' / '),
      homePlayerNames: home,
      awayPlayerNames: away,
      active: active.length > 0,
      courtName: activeCourt || courts || undefined,
      roundName,
      state: match.state,
      encounters,
      winner: match.winner,
      draw: match.draw,
      points: this.points(match),
    };
  }

  private points(match: Match): number[] | undefined {
    if ((match.points?.length ?? 0) >= 2) return match.points;
    const computed = matchPoints(match.encounters);
    return computed && computed[0] !== null && computed[1] !== null ? [computed[0], computed[1]] : match.points;
  }

  private sideNames(side: MatchSide): string[] {
    if (side === null) return [];
    if (Array.isArray(side)) return side.filter((id): id is string => Boolean(id)).map((id) => this.entryName(id));
    const entry = this.reader.simpleEntryById(side);
    if (!entry) return [];
    return entry.entries.length > 0 ? entry.entries.map((member) => member.name) : [entry.name];
  }

  private entryName(entryId: string): string {
    return this.reader.simpleEntryById(entryId)?.name ?? '';
  }

  private standingsGroup(group: Group): PrintStandingsGroup {
    const stage = this.reader.stageById(group.stageId);
    const config = stage.standingsConfig;
    const columns = getSelectedColumns(group.tournamentMode ?? stage.tournamentMode, { ...stage.options, ...group.options }, config.columns)
      .filter((column) => column.visible && column._id !== 'name' && column._id !== 'result')
      .map((column) => column._id);
    const rows = this.reader
      .standingsByGroup(group._id)
      .filter((row) => (!row.deactivated || !config.hideRemoved) && (!row.paused || !config.hidePaused));
    return {
      groupName: groupPrintName(this.translate, group),
      ownName: group.name ? this.translate(group.name) : undefined,
      columns,
      entries: rows.map((row) => ({ rank: row.rank ?? 0, result: row.result ?? 0, entryName: this.entryName(row.entryId), stats: stats(row) })),
    };
  }
}

function stats(row: StandingsRow): Record<string, number | string | boolean> {
  return Object.fromEntries(Object.entries(row).filter(([, value]) => ['number', 'string', 'boolean'].includes(typeof value))) as Record<
    string,
    number | string | boolean
  >;
}
