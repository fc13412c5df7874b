import type { DisciplineId, GroupSeed, SeedRequest, SeedResult, StageOptions } from '../../../engine';
import { storedConfigurations } from '../match-settings/match-settings-form';
import type { EliminationTreeConfig, TreeValue } from './elimination-trees-form';

/** A tree ready to be created: the group seed of the new stage's group. */
export type TreeSeed = GroupSeed;

/** What a tree's seed request needs besides the tree. */
export interface SeedContext {
  disciplineId: DisciplineId;
  defaultOptions: StageOptions;
  singlePlayer: boolean;
}

/** The seeding service's request for one tree: its places, teams and options. */
export function seedRequest(tree: TreeValue, { disciplineId, defaultOptions, singlePlayer }: SeedContext): SeedRequest {
  const lordHaveMercy = tree.koMode === 'lord_have_mercy';
  const defaultPlayers = defaultOptions.numPlayersPerTeam ?? 1;
  const createTeams = lordHaveMercy || tree.createTeams;
  const numPlayersPerTeam = lordHaveMercy ? 2 : !singlePlayer || !tree.createTeams ? defaultPlayers : tree.drawTeamSize;
  const options: StageOptions = {
    pointsForWin: defaultOptions.pointsForWin,
    pointsForDraw: defaultOptions.pointsForDraw,
    courtsPerMatch: defaultOptions.courtsPerMatch,
    maxLostMatches: defaultOptions.maxLostMatches,
    closeMatchDifference: defaultOptions.closeMatchDifference,
    closeMatchPointsWin: defaultOptions.closeMatchPointsWin,
    closeMatchPointsLoose: defaultOptions.closeMatchPointsLoose,
    byeRating: false,
    useCloseMatchRating: false,
    preventByes: false,
    preDrawMatches: false,
    eliminationThirdPlace: tree.thirdPlace,
    hasMatchConfiguration: tree.hasMatchConfiguration,
    matchConfigurations: storedConfigurations(tree),
    numPlayersPerTeam,
  };
  const request: SeedRequest = {
    name: tree.name,
    mode: tree.koMode,
    createTeams,
    teamSeedingMode: tree.teamSeeding,
    entrySeedingMode: tree.koMode === 'direct_playoffs' ? 'directPlayoffs' : 'elimination',
    source: { disciplineId },
    fromPlace: tree.fromPlace,
    toPlace: tree.toPlace,
    options,
  };
  if (!tree.poulesSeeding) return request;
  const { fromPlace: _from, toPlace: _to, ...withoutRange } = request;
  return { ...withoutRange, entrySeedingMode: tree.poulesSeeding };
}

/** The group seed of a tree from the seeding service's answer. */
export function treeSeed(request: SeedRequest, result: SeedResult): TreeSeed {
  return {
    name: request.name,
    options: request.options,
    tournamentMode: request.mode,
    seed: result.seed,
    newEntries: result.newEntries,
  };
}

/** The names of the two trees after poules. */
export interface PoulesTreeNames {
  principale: string;
  complementaire: string;
}

/**
 * After poules: the first two of every poule play "Principale" with a third place, the rest "Complémentaire";
 * places, mode and teams stay as the poules decided.
 */
export function poulesEliminationPreset(pouleCount: number, numEntries: number, names: PoulesTreeNames): EliminationTreeConfig {
  return {
    trees: [
      { name: names.principale, poulesSeeding: 'poules-principale', fromPlace: 1, toPlace: 2 * pouleCount, thirdPlace: true },
      {
        name: names.complementaire,
        poulesSeeding: 'poules-complementaire',
        fromPlace: 2 * pouleCount + 1,
        toPlace: numEntries,
        thirdPlace: false,
      },
    ],
    mutable: true,
    immutableFields: ['fromPlace', 'toPlace', 'koMode', 'createTeams'],
  };
}
