import { modeConfig } from '../../../../engine/helpers/mode-config';
import type { Discipline, StageOptions } from '../../../../engine/records/competition';

export const CHALLENGER_SERIES_FORMAT = 'orvl-challenger';

export const CHALLENGER_GENDERS = ['open', 'women', 'men', 'mixed'] as const;
export const CHALLENGER_CATEGORIES = ['-', 'junior', 'senior', 'wheelchair'] as const;
export const CHALLENGER_ENTRY_TYPES = ['byp', 'single'] as const;

export type ChallengerGender = (typeof CHALLENGER_GENDERS)[number];
export type ChallengerCategory = (typeof CHALLENGER_CATEGORIES)[number];
export type ChallengerEntryType = (typeof CHALLENGER_ENTRY_TYPES)[number];

/** What the challenger form asks of a discipline. */
export interface ChallengerDisciplineChoice {
  gender: ChallengerGender;
  category: ChallengerCategory;
  entryType: ChallengerEntryType;
}

/** The discipline fields the federation reads, with the generated names. */
export interface ChallengerDisciplineFields {
  name: string;
  shortName: string;
  rules: string;
  playerCategoryRestriction: string[];
  requiredPlayerCategories: string[];
  entryType: ChallengerEntryType;
  seriesFormat: string;
  preRegistrationLimit: number;
}

/** A stored discipline as the form shows it; the rules stay as stored. */
export interface ChallengerDisciplineReading extends ChallengerDisciplineChoice {
  rules: string;
}

// The federation names its disciplines in German, whatever the language of the program.
const GENDER_NAMES: Record<ChallengerGender, [name: string, short: string]> = {
  open: ['Offenes', 'O'],
  men: ['Herren', 'H'],
  women: ['Damen', 'D'],
  mixed: ['', ''],
};
const CATEGORY_NAMES: Record<ChallengerCategory, [name: string, short: string]> = {
  '-': ['', ''],
  junior: ['Junioren', 'J'],
  senior: ['Senioren', 'S'],
  wheelchair: ['Rollstuhl', 'R'],
};

const joined = (...words: string[]) => words.filter((word) => word !== '').join(' ');

export function challengerDisciplineNames({ gender, category, entryType }: ChallengerDisciplineChoice): {
  name: string;
  shortName: string;
} {
  const [genderName, genderShort] = GENDER_NAMES[gender];
  const [categoryName, categoryShort] = CATEGORY_NAMES[category];
  const name = joined(genderName, categoryName);
  const shortName = genderShort + categoryShort;
  if (gender === 'mixed') return name === '' ? { name: 'Mixed', shortName: 'MIX' } : { name: joined(name, 'Mixed'), shortName: `${shortName}M` };
  return entryType === 'byp'
    ? { name: joined(name, 'Doppel'), shortName: `${shortName}D` }
    : { name: joined(name, 'Einzel'), shortName: `${shortName}E` };
}

export function challengerDisciplineFields(choice: ChallengerDisciplineChoice, maxNumEntries: number): ChallengerDisciplineFields {
  const restriction: string[] = [];
  if (choice.gender === 'men' || choice.gender === 'women') restriction.push(choice.gender);
  if (choice.category !== '-') restriction.push(choice.category);
  const mixed = choice.gender === 'mixed';
  return {
    ...challengerDisciplineNames(choice),
    rules: 'normal',
    playerCategoryRestriction: restriction,
    requiredPlayerCategories: mixed ? ['men', 'women'] : [],
    entryType: mixed || choice.entryType !== 'single' ? 'byp' : 'single',
    seriesFormat: CHALLENGER_SERIES_FORMAT,
    preRegistrationLimit: maxNumEntries,
  };
}

export function readChallengerDiscipline(discipline: Discipline): ChallengerDisciplineReading {
  const restriction = textList(discipline['playerCategoryRestriction']);
  const required = textList(discipline['requiredPlayerCategories']);
  const has = (category: string) => restriction.includes(category);
  const category: ChallengerCategory = has('junior') ? 'junior' : has('senior') ? 'senior' : has('wheelchair') ? 'wheelchair' : '-';
  const rules = typeof discipline['rules'] === 'string' ? discipline['rules'] : 'normal';
  if (required.includes('men') && required.includes('women')) return { gender: 'mixed', category, entryType: 'byp', rules };
  const gender: ChallengerGender = has('men') && !has('women') ? 'men' : has('women') && !has('men') ? 'women' : 'open';
  return { gender, category, entryType: discipline.entryType === 'single' ? 'single' : 'byp', rules };
}

const textList = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((item): item is string => typeof item === 'string') : [];

/** Entries one discipline may take: the courts decide, and two disciplines share them. */
export function challengerMaxNumEntries(numDisciplines: number, courts: number): number {
  if (numDisciplines > 1) return Math.min(32, 4 * courts);
  return courts < 9 ? 6 * courts : Math.round(5.5 * courts);
}

/** The federation's fixed Swiss rules of every challenger discipline. */
export function challengerStageOptions(entryType: ChallengerEntryType): StageOptions {
  const preDraw = modeConfig('swiss').supportsPreDraw;
  return {
    maxLostMatches: 1,
    byeRating: true,
    pointsForDraw: 1,
    pointsForWin: 2,
    preventByes: false,
    useCloseMatchRating: false,
    closeMatchDifference: 1,
    closeMatchPointsWin: 2,
    closeMatchPointsLoose: 1,
    eliminationThirdPlace: false,
    numPlayersPerTeam: entryType === 'byp' ? 2 : 1,
    courtsPerMatch: 1,
    preDrawMatches: preDraw,
    ...(preDraw ? { numRoundsPlanned: 4 } : {}),
    hasMatchConfiguration: false,
    matchConfigurations: [{ name: 'Begegnung 1', draw: false, numPoints: 5, numSets: 1, twoAhead: false, quickEntry: true }],
  };
}
