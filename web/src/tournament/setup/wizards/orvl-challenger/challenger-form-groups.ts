import { FormArray, FormControl, FormGroup, Validators } from '@angular/forms';

import type { ChallengerCategory, ChallengerEntryType, ChallengerGender } from './challenger-disciplines';

export interface ChallengerInfoValue {
  id: string | null;
  name: string;
  startTime: string | Date;
  shareOnResultPage: boolean;
  preRegistration: boolean;
  preRegistrationPublicWaitlist: boolean;
  preRegistrationInfo: string;
  numTablesPlanned: number;
}

export interface ChallengerDisciplineValue {
  _id: string | null;
  stageId: string | null;
  mode: string;
  category: ChallengerCategory;
  gender: ChallengerGender;
  entryType: ChallengerEntryType;
  maxNumEntries: number;
}

type Controls<T> = { [K in keyof T]: FormControl<T[K]> };

export type ChallengerInfoGroup = FormGroup<Controls<ChallengerInfoValue>>;
export type ChallengerDisciplineGroup = FormGroup<Controls<ChallengerDisciplineValue>>;
export type ChallengerDisciplinePart = FormGroup<{
  numDisciplines: FormControl<number>;
  disciplines: FormArray<ChallengerDisciplineGroup>;
}>;

export const MIN_COURTS = 2;

export function challengerInfoStart(): ChallengerInfoValue {
  return {
    id: null,
    name: '',
    startTime: new Date().toISOString(),
    shareOnResultPage: false,
    preRegistration: false,
    preRegistrationPublicWaitlist: false,
    preRegistrationInfo: '',
    numTablesPlanned: MIN_COURTS,
  };
}

export function createChallengerInfoGroup(): ChallengerInfoGroup {
  const start = challengerInfoStart();
  const control = <T>(value: T, validators = [] as ReturnType<typeof Validators.min>[]) =>
    new FormControl<T>(value, { nonNullable: true, validators });
  return new FormGroup({
    id: control(start.id),
    name: control(start.name, [Validators.required, Validators.maxLength(100)]),
    startTime: control(start.startTime, [Validators.required]),
    shareOnResultPage: control(start.shareOnResultPage),
    preRegistration: control(start.preRegistration),
    preRegistrationPublicWaitlist: control(start.preRegistrationPublicWaitlist),
    preRegistrationInfo: control(start.preRegistrationInfo),
    numTablesPlanned: control(start.numTablesPlanned, [Validators.required, Validators.min(MIN_COURTS)]),
  });
}

export function challengerDisciplineStart(maxNumEntries: number): ChallengerDisciplineValue {
  return { _id: null, stageId: null, mode: 'swiss', category: '-', gender: 'open', entryType: 'byp', maxNumEntries };
}

export function createChallengerDisciplineGroup(value: ChallengerDisciplineValue): ChallengerDisciplineGroup {
  const control = <T>(start: T, validators = [Validators.required]) => new FormControl<T>(start, { nonNullable: true, validators });
  return new FormGroup({
    _id: control(value._id, []),
    stageId: control(value.stageId, []),
    mode: control(value.mode),
    category: control(value.category),
    gender: control(value.gender),
    entryType: control(value.entryType),
    maxNumEntries: control(value.maxNumEntries, [Validators.required, Validators.min(1)]),
  });
}

export function createChallengerDisciplinePart(): ChallengerDisciplinePart {
  return new FormGroup({
    numDisciplines: new FormControl(1, { nonNullable: true, validators: [Validators.required, Validators.min(1)] }),
    disciplines: new FormArray<ChallengerDisciplineGroup>([], [Validators.required, Validators.minLength(1)]),
  });
}
