import type { SelectOption } from '../../../../ui-kit/forms/select.component';
import type { ChallengerCategory, ChallengerEntryType, ChallengerGender } from './challenger-disciplines';

export const GENDER_OPTIONS: readonly SelectOption<ChallengerGender>[] = [
  { value: 'open', label: 'TOURNAMENT_SETUP-ORVL_GENDER-OPEN' },
  { value: 'women', label: 'TOURNAMENT_SETUP-ORVL_GENDER-WOMEN' },
  { value: 'men', label: 'TOURNAMENT_SETUP-ORVL_GENDER-MEN' },
  { value: 'mixed', label: 'TOURNAMENT_SETUP-ORVL_GENDER-MIXED' },
];

export const CATEGORY_OPTIONS: readonly SelectOption<ChallengerCategory>[] = [
  { value: '-', label: 'TOURNAMENT_SETUP-ORVL_CATEGORY-NONE' },
  { value: 'junior', label: 'TOURNAMENT_SETUP-ORVL_CATEGORY-JUNIOR' },
  { value: 'senior', label: 'TOURNAMENT_SETUP-ORVL_CATEGORY-SENIORS' },
  { value: 'wheelchair', label: 'TOURNAMENT_SETUP-ORVL_CATEGORY-WHEELCHAIR' },
];

export const ENTRY_TYPE_OPTIONS: readonly SelectOption<ChallengerEntryType>[] = [
  { value: 'byp', label: 'TOURNAMENT_SETUP-ENTRY_TYPE-BYP' },
  { value: 'single', label: 'TOURNAMENT_SETUP-ENTRY_TYPE-SINGLE' },
];
