import type { StageState } from '../../engine';
import type { ModeCategory } from '../../engine/helpers/mode-config';
import { headerActions, type StagePlace, stageNotice } from './stage-page-rules';

const place = (kinds: ModeCategory[], index: number, state: StageState): StagePlace => ({ kind: kinds[index], state, kinds, index });

describe('headerActions', () => {
  it.each([
    ['a running elimination after poules', place(['qualifying', 'poules', 'elimination'], 2, 'running'), true, true, {
      search: true,
      switcher: true,
      menu: {
        back: [
          { index: 1, label: 'TOURNAMENT-MENU-BACK_TO_POULES' },
          { index: 0, label: 'TOURNAMENT-MENU-BACK_TO_QUALIFICATION' },
        ],
        endDiscipline: true,
      },
      next: null,
    }],
    ['a running swiss, the only stage, poules offered', place(['qualifying'], 0, 'running'), false, true, {
      search: true,
      switcher: false,
      menu: { back: [], endDiscipline: false },
      next: 'create-choice',
    }],
    ['a running swiss, the only stage, no poules', place(['qualifying'], 0, 'running'), false, false, {
      search: true,
      switcher: false,
      menu: { back: [], endDiscipline: false },
      next: 'create-elimination',
    }],
    ['running poules, the last stage', place(['qualifying', 'poules'], 1, 'running'), true, true, {
      search: true,
      switcher: true,
      menu: { back: [{ index: 0, label: 'TOURNAMENT-MENU-BACK_TO_QUALIFICATION' }], endDiscipline: true },
      next: 'start-elimination',
    }],
    ['a finished qualification before an elimination', place(['qualifying', 'elimination'], 0, 'finished'), true, true, {
      search: false,
      switcher: false,
      menu: null,
      next: null,
    }],
    ['running poules before an elimination', place(['poules', 'elimination'], 0, 'running'), false, true, {
      search: true,
      switcher: true,
      menu: { back: [{ index: 1, label: 'TOURNAMENT-MENU-BACK_TO_ELIMINATION' }], endDiscipline: false },
      next: null,
    }],
  ])('%s', (_case, stagePlace, canFinish, poulesOffered, expected) => {
    expect(headerActions(stagePlace, canFinish, poulesOffered)).toEqual(expected);
  });
});

describe('stageNotice', () => {
  it.each([
    ['a finished tournament first', place(['qualifying'], 0, 'ready'), 'finished', true, true, 'tournament-finished'],
    ['a finished discipline', place(['qualifying'], 0, 'running'), 'running', true, true, 'discipline-finished'],
    ['a ready only stage of several disciplines', place(['qualifying'], 0, 'ready'), 'running', false, true, 'discipline-preview'],
    ['a ready only stage of the only discipline', place(['qualifying'], 0, 'ready'), 'running', false, false, 'tournament-preview'],
    ['a ready elimination after a qualification', place(['qualifying', 'elimination'], 1, 'ready'), 'running', false, true, 'elimination-preview'],
    ['a ready poules stage after a qualification', place(['qualifying', 'poules'], 1, 'ready'), 'running', false, true, null],
    ['a finished earlier stage', place(['qualifying', 'poules'], 0, 'finished'), 'running', false, true, 'read-only'],
    ['a running stage', place(['qualifying'], 0, 'running'), 'running', false, true, null],
  ] as const)('%s', (_case, stagePlace, tournamentState, disciplineFinished, multi, expected) => {
    expect(stageNotice(stagePlace, tournamentState, disciplineFinished, multi)?.kind ?? null).toBe(expected);
  });

  it('names the last stage of a read-only one', () => {
    expect(stageNotice(place(['qualifying', 'poules', 'elimination'], 1, 'finished'), 'running', false, true)).toEqual({
      kind: 'read-only',
      lastKind: 'elimination',
    });
  });
});
