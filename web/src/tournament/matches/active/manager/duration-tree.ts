import type { RoundStatistics, TournamentStatistics } from '../../../../engine/records/statistics';

export type DurationKind = 'match' | 'round';

export interface RoundDuration {
  readonly key: string;
  readonly round: Pick<RoundStatistics, 'index' | 'nameParams'> & { name?: string };
  /** Milliseconds; null shows " - ". */
  readonly duration: number | null;
}

export interface GroupDuration {
  readonly key: string;
  readonly name: string;
  readonly duration: number;
  readonly rounds: readonly RoundDuration[];
}

export interface StageDuration {
  readonly key: string;
  readonly name: string;
  readonly duration: number;
  /** Empty when the stage has one group: it opens on its rounds then. */
  readonly groups: readonly GroupDuration[];
  readonly rounds: readonly RoundDuration[];
}

export interface DisciplineDurations {
  readonly key: string;
  /** Empty in a tournament of one discipline. */
  readonly name: string;
  readonly stages: readonly StageDuration[];
}

/**
 * The averages of the statistics by discipline, stage, group and round: of the matches, or of the rounds, where a
 * round counts only once no match of it is left.
 */
export function durationTree(statistics: TournamentStatistics, kind: DurationKind): DisciplineDurations[] {
  const rounds = (list: readonly RoundStatistics[]): RoundDuration[] =>
    list.map((round) => ({
      key: round.roundId,
      round,
      duration: kind === 'match' ? round.averageMatchDuration : round.numMatchesLeft === 0 ? round.duration : null,
    }));
  const average = (entry: { averageMatchDuration: number; averageRoundDuration: number }) =>
    kind === 'match' ? entry.averageMatchDuration : entry.averageRoundDuration;

  const disciplines: { key: string; name: string; stages: StageDuration[] }[] = [];
  for (const stage of statistics.stages) {
    const groups = stage.groups.map((group) => ({ key: group.groupId, name: group.name, duration: average(group), rounds: rounds(group.rounds) }));
    const shown: StageDuration = {
      key: stage.stageId,
      name: stage.name,
      duration: average(stage),
      groups: groups.length > 1 ? groups : [],
      rounds: groups.length === 1 ? groups[0].rounds : [],
    };
    for (const discipline of stage.disciplines) {
      let entry = disciplines.find((candidate) => candidate.key === discipline._id);
      if (!entry) disciplines.push((entry = { key: discipline._id, name: discipline.name, stages: [] }));
      entry.stages.push(shown);
    }
  }
  return disciplines.length > 1 ? disciplines : disciplines.map((discipline) => ({ ...discipline, name: '' }));
}
