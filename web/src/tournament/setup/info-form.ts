import { type AbstractControl, FormControl, FormGroup, type ValidationErrors, type ValidatorFn, Validators } from '@angular/forms';

import type { Tournament, TournamentOptions } from '../../engine/records/competition';
import type { JsonRecord } from '../../engine/records/json';

// Letters, digits, ":", "_" and "-": the id becomes part of stored keys and addresses.
const TOURNAMENT_ID = /^[A-Za-z0-9:_-]{1,64}$/;
const CONTROL_CHARACTERS = /[\u0000-\u001f\u007f]/;
const COLOR = /^#[0-9a-fA-F]{6}$/;

/** Texts up to 64 characters without control characters, for the ids other services are given. */
const shortPlainText: ValidatorFn = (control: AbstractControl): ValidationErrors | null => {
  const value = control.value as string | null | undefined;
  if (!value) return null;
  if (value.length > 64) return { maxlength: { requiredLength: 64, actualLength: value.length } };
  return CONTROL_CHARACTERS.test(value) ? { pattern: true } : null;
};

/** Images other people's screens load: only from secure addresses. */
const secureImageAddress: ValidatorFn = (control: AbstractControl): ValidationErrors | null => {
  const value = control.value as string | null | undefined;
  if (!value) return null;
  try {
    return new URL(value).protocol === 'https:' ? null : { url: true };
  } catch {
    return { url: true };
  }
};

const optionalPattern = (pattern: RegExp): ValidatorFn => (control) =>
  control.value ? Validators.pattern(pattern)(control) : null;

export type InfoGroup = FormGroup<Record<string, FormControl<any>>>;

/** The tournament's information fields with their start values. */
export function createInfoGroup(): InfoGroup {
  const control = <T>(value: T, validators: ValidatorFn[] = []) => new FormControl<T>(value, validators);
  return new FormGroup<Record<string, FormControl<any>>>({
    id: control<string | undefined>(undefined, [optionalPattern(TOURNAMENT_ID)]),
    code: control<string | undefined>(undefined, [shortPlainText]),
    name: control('', [Validators.maxLength(100)]),
    description: control<string | undefined>(undefined),
    startTime: control<string | undefined>(undefined),
    endTime: control<string | undefined>(undefined),
    numTablesPlanned: control(1),
    shareOnResultPage: control(false),
    multiDisciplineTournament: control(false),
    state: control('planned'),
    locationId: control<string | undefined>(undefined, [shortPlainText]),
    seriesId: control<string | undefined>(undefined, [shortPlainText]),
    entryFee: control(false),
    entryFeeCurrency: control<string | undefined>(undefined),
    tvxAppEnabled: control(false),
    appCheckInAllowed: control(false),
    primaryColor: control<string | undefined>(undefined, [optionalPattern(COLOR)]),
    fairPlayRating: control(false),
    fairPlayWinnerId: control<string | undefined>(undefined),
    fairPlaySponsorImageDarkMode: control<string | undefined>(undefined, [secureImageAddress]),
    fairPlaySponsorImageLightMode: control<string | undefined>(undefined, [secureImageAddress]),
    preRegistration: control(false),
    preRegistrationInfo: control<string | undefined>(undefined),
    preRegistrationPublicWaitlist: control(false),
    sharedPreliminary: control(false),
  });
}

/** The fields as the tournament holds them. */
export function infoValues(tournament: Tournament): Record<string, unknown> {
  const options = tournament.options ?? {};
  const image = (options['fairPlaySponsorImage'] ?? {}) as { darkMode?: string; lightMode?: string };
  return {
    id: tournament._id,
    code: tournament.code,
    name: tournament.name ?? '',
    description: tournament.description,
    startTime: tournament.startTime,
    endTime: tournament.endTime,
    numTablesPlanned: tournament.numTablesPlanned || 1,
    shareOnResultPage: options.shareOnResultPage === true,
    multiDisciplineTournament: options.multiDisciplineTournament === true,
    state: tournament.state,
    locationId: tournament.locationId,
    seriesId: tournament.seriesId,
    entryFee: tournament.entryFee === true,
    entryFeeCurrency: tournament.entryFeeCurrency,
    tvxAppEnabled: options.tvxAppEnabled === true,
    appCheckInAllowed: options.appCheckInAllowed === true,
    primaryColor: options['primaryColor'],
    fairPlayRating: options['fairPlayRating'] === true,
    fairPlayWinnerId: options['fairPlayWinnerId'],
    fairPlaySponsorImageDarkMode: image.darkMode,
    fairPlaySponsorImageLightMode: image.lightMode,
    preRegistration: options.preRegistration === true,
    preRegistrationInfo: options.preRegistrationInfo,
    preRegistrationPublicWaitlist: options.preRegistrationPublicWaitlist === true,
    sharedPreliminary: options['sharedPreliminary'] === true,
  };
}

/**
 * The tournament record of the fields, locked ones included, its options merged into the current ones. The state
 * stays out: it changes only through its own operations. The announcement, match size and check-in defaults are
 * written only while the tournament is planned, so later saves keep what the active-matches and check-in pages chose.
 */
export function convertToTournament(group: InfoGroup, currentOptions: TournamentOptions, planned: boolean): JsonRecord {
  const value = group.getRawValue() as Record<string, any>;
  const dark = value['fairPlaySponsorImageDarkMode'] || undefined;
  const light = value['fairPlaySponsorImageLightMode'] || undefined;
  const options: Record<string, unknown> = {
    ...currentOptions,
    tvxAppEnabled: value['tvxAppEnabled'],
    appCheckInAllowed: value['appCheckInAllowed'],
    fairPlayRating: value['fairPlayRating'],
    fairPlayWinnerId: value['fairPlayWinnerId'],
    fairPlaySponsorImage: dark || light ? { darkMode: dark ?? light, lightMode: light ?? dark } : undefined,
    primaryColor: value['primaryColor'],
    shareOnResultPage: value['shareOnResultPage'],
    multiDisciplineTournament: value['multiDisciplineTournament'],
    preRegistration: value['preRegistration'],
    preRegistrationInfo: value['preRegistrationInfo'],
    preRegistrationPublicWaitlist: value['preRegistrationPublicWaitlist'],
    sharedPreliminary: value['sharedPreliminary'],
    ...(planned ? { matchAnnouncement: 'manual', activeMatchSize: 'normal', disableSingleDisciplineCheckInMode: false } : {}),
  };
  const record: Record<string, unknown> = {
    _id: value['id'],
    code: value['code'],
    name: value['name'],
    description: value['description'],
    startTime: isoText(value['startTime']),
    endTime: isoText(value['endTime']),
    locationId: value['locationId'],
    seriesId: value['seriesId'],
    entryFee: value['entryFee'],
    entryFeeCurrency: value['entryFeeCurrency'],
    numTablesPlanned: value['numTablesPlanned'],
    options: withoutUndefined(options),
  };
  return withoutUndefined(record) as JsonRecord;
}

const withoutUndefined = (record: Record<string, unknown>) =>
  Object.fromEntries(Object.entries(record).filter(([, value]) => value !== undefined));

// The date field gives dates; records hold ISO-8601 texts.
const isoText = (value: unknown) => (value instanceof Date ? value.toISOString() : value);
