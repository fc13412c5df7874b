import { isSyncExceptionAnswer, syncExceptionReason } from './sync-exception-answer';

describe('SyncExceptionAnswer', () => {
  it.each([
    [{ stored: 2 }, false, undefined],
    [{ message: 'Sync failed', error: { message: 'QOR-WRONG-USER' } }, true, 'QOR-WRONG-USER'],
    [{ message: 'Sync failed', error: { message: 'Conflict: two live transactions have number 3' } }, true, 'Conflict: two live transactions have number 3'],
    [{ message: 'Sync failed', error: null }, true, undefined],
    [{ message: 'Sync failed', error: { message: 7 } }, true, undefined],
    [{ message: 'Sync failed' }, false, undefined],
    [{ error: { message: 'Access denied' } }, false, undefined],
    ['Sync failed', false, undefined],
    [null, false, undefined],
    [undefined, false, undefined],
  ])('%j is a failure: %s, with the reason %s', (answer, failure, reason) => {
    expect(isSyncExceptionAnswer(answer)).toBe(failure);
    if (isSyncExceptionAnswer(answer)) expect(syncExceptionReason(answer)).toBe(reason);
  });
});
