import type { Stage, StageState } from '../../engine';
import { selectedTabIndex, startViewStates } from './tab-state';

describe('the start view states', () => {
  const latest: Record<string, { _id: string; state: StageState } | null> = {
    singles: { _id: 'singles-elimination', state: 'running' },
    doubles: { _id: 'doubles-poules', state: 'group-creation' },
    open: { _id: 'open-qualifying', state: 'ready' },
    empty: null,
  };

  it('records each running discipline at its latest stage, in the view that stage opens in', () => {
    const running = ['singles', 'doubles', 'open', 'empty'].map((_id) => ({ _id }));
    expect(startViewStates(running, (id) => latest[id])).toEqual([
      { disciplineId: 'singles', stageId: 'singles-elimination', view: 'main' },
      { disciplineId: 'doubles', stageId: 'doubles-poules', view: 'edit-groups' },
      { disciplineId: 'open', stageId: 'open-qualifying', view: 'main' },
    ]);
  });
});

describe('the selected tab', () => {
  const active: Pick<Stage, '_id' | 'disciplineIds'>[] = [
    { _id: 'singles-elimination', disciplineIds: ['singles'] },
    { _id: 'mixed-swiss', disciplineIds: ['doubles', 'open'] },
  ];

  it.each<{ what: string; current: { disciplineId: string; stageId: string } | null; extra: boolean; index: number }>([
    { what: 'an active stage selects its own tab', current: { disciplineId: 'open', stageId: 'mixed-swiss' }, extra: false, index: 1 },
    {
      what: 'an earlier stage selects the active stage of its discipline',
      current: { disciplineId: 'singles', stageId: 'singles-qualifying' },
      extra: true,
      index: 0,
    },
    {
      what: 'a discipline sharing an active stage selects that stage',
      current: { disciplineId: 'doubles', stageId: 'doubles-qualifying' },
      extra: true,
      index: 1,
    },
    { what: 'a stage of no active discipline selects the extra tab', current: { disciplineId: 'kids', stageId: 'kids-swiss' }, extra: true, index: 2 },
    { what: 'nothing shown yet selects the first tab', current: null, extra: false, index: 0 },
  ])('$what', ({ current, extra, index }) => {
    expect(selectedTabIndex(active, current, extra)).toBe(index);
  });
});
