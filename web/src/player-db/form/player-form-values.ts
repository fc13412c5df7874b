import type { AbstractControl, ValidationErrors } from '@angular/forms';

import type { LocalDBPlayer, PlayerRef } from '../../data/players/local-db-player';
import type { PlayerTag } from '../../data/players/player-tag';

/** The fields of the player form. */
export interface PlayerFormValues {
  firstName: string;
  lastName: string;
  nickName: string;
  chineseName: string;
  memberId: string;
  comment: string;
  rating: number;
  member: boolean;
}

export const NAME_FIELDS = ['firstName', 'lastName', 'nickName', 'chineseName'] as const;
const TEXT_FIELDS = [...NAME_FIELDS, 'memberId', 'comment'] as const;

export function emptyFormValues(): PlayerFormValues {
  return { firstName: '', lastName: '', nickName: '', chineseName: '', memberId: '', comment: '', rating: 0, member: false };
}

export function formValuesOf(player: LocalDBPlayer): PlayerFormValues {
  const values = emptyFormValues();
  for (const field of TEXT_FIELDS) values[field] = player[field] ?? '';
  return { ...values, rating: player.rating ?? 0, member: player.member === true };
}

/** A name of blanks only is no name. */
export function hasName(values: Pick<PlayerFormValues, (typeof NAME_FIELDS)[number]>): boolean {
  return NAME_FIELDS.some((field) => (values[field] ?? '').trim() !== '');
}

/** The form's rule: at least one of the four names (locked names count too). */
export function noNameValidator(control: AbstractControl): ValidationErrors | null {
  return hasName(control.getRawValue() as PlayerFormValues) ? null : { noName: true };
}

/**
 * The player as the form leaves it: its fields replaced by the form's, names trimmed, and empty texts, rating 0 and
 * member false left out, so a field cleared in the form is cleared in the player.
 */
export function playerFromForm(
  player: LocalDBPlayer,
  values: PlayerFormValues,
  tags: readonly PlayerTag[],
  refs: readonly PlayerRef[],
): LocalDBPlayer {
  const result: LocalDBPlayer = { ...player, tags: [...tags], refs: [...refs] };
  for (const field of TEXT_FIELDS) {
    const text = (NAME_FIELDS as readonly string[]).includes(field) ? values[field].trim() : values[field];
    if (text.trim() === '') delete result[field];
    else result[field] = text;
  }
  if (values.rating > 0) result.rating = values.rating;
  else delete result.rating;
  if (values.member) result.member = true;
  else delete result.member;
  return result;
}

/** The refs with one more, unless it is there already. */
export function withRef(refs: readonly PlayerRef[], ref: PlayerRef): PlayerRef[] {
  return refs.some((each) => each.source === ref.source && each._id === ref._id) ? [...refs] : [...refs, ref];
}

/** The refs without exactly that one. */
export function withoutRef(refs: readonly PlayerRef[], ref: PlayerRef): PlayerRef[] {
  return refs.filter((each) => each.source !== ref.source || each._id !== ref._id);
}
