import { handleSearchKey } from './handle-search-key';
import { SearchController } from './search-controller';
import { createSearchSource, excludeIds, takeFirst, withFixedItems, withHeader } from './search-source';
import { commandItem, ids } from './testing/search-items';

const players = ['Ann Berg', 'Bo Lind', 'Cleo Berg', 'Dan Ek'].map((name, at) => commandItem(`p${at + 1}`, name));
const playerSource = (items = players) => createSearchSource('players', items, { header: 'Players' });
const rowIds = (controller: SearchController) => controller.rows().map((row) => row.rowId);

function controllerOf(...sources: ReturnType<typeof playerSource>[]): SearchController {
  const controller = new SearchController();
  controller.setSources(sources);
  return controller;
}

describe('search sources', () => {
  it('search, header, exclusions, first items and the limit', () => {
    const source = playerSource();
    expect(source.search('berg')).toEqual({ header: 'Players', items: [players[0], players[2]] });
    expect(ids(source.search('').items)).toEqual(['p1', 'p2', 'p3', 'p4']);
    expect(ids(createSearchSource('s', players, { limit: 2 }).search('').items)).toEqual(['p1', 'p2']);
    expect(ids(createSearchSource('s', players, { limit: 1 }).search('berg').items)).toEqual(['p1']);
    expect(ids(excludeIds(source, new Set(['p1'])).search('berg').items)).toEqual(['p3']);
    expect(excludeIds(source, new Set())).toBe(source);
    expect(withHeader(source, 'Others').search('').header).toBe('Others');
    expect(ids(takeFirst(source, 1).search('').items)).toEqual(['p1']);
    const reversed = createSearchSource('s', players, { ranker: (items) => [...items].reverse() });
    expect(ids(reversed.search('berg').items)).toEqual(['p3', 'p1']);
  });

  it.each([
    ['', ['always', 'empty', 'p1', 'p2', 'p3', 'p4', 'tail']],
    ['berg', ['always', 'query', 'p1', 'p3', 'tail']],
    ['xyz', ['always', 'query', 'tail']],
  ])('fixed items for the query %j', (query, expected) => {
    const source = withFixedItems(
      playerSource(),
      [
        { item: commandItem('always'), visibility: 'always' },
        { item: commandItem('query'), visibility: 'query-only' },
        { item: commandItem('empty'), visibility: 'empty-query-only' },
      ],
      [{ item: commandItem('tail'), visibility: 'always' }],
    );
    expect(ids(source.search(query).items)).toEqual(expected);
  });
});

describe('SearchController', () => {
  it('makes rows per source: a header only over items, a repeated item once', () => {
    const twice = createSearchSource('twice', [players[0], players[0]], { header: '' });
    const controller = controllerOf(playerSource(), createSearchSource('empty', [], { header: 'Empty' }), twice);
    controller.setQuery('ann');
    expect(rowIds(controller)).toEqual(['h:players', 'i:players:p1', 'i:twice:p1']);
  });

  it('selects the first row on a new query and the first selectable one after a disabled row', () => {
    const items = [commandItem('off', 'Ann Off', true), ...players];
    const controller = controllerOf(playerSource(items));
    expect(controller.selectedRowId()).toBe('i:players:p1');
    controller.setQuery('berg');
    expect(controller.selectedItem()?.id).toBe('p1');
    controller.setQuery('ann');
    expect(controller.selectedRowId()).toBe('i:players:p1');
    controller.setQuery('xyz');
    expect(controller.selectedRowId()).toBeUndefined();
  });

  it('keeps the selected item over new sources while it is there, and clears it when it is gone', () => {
    const controller = controllerOf(playerSource());
    controller.moveSelection(1);
    expect(controller.selectedItem()?.id).toBe('p2');
    controller.setSources([playerSource([players[3], players[1]])]);
    expect(controller.selectedRowId()).toBe('i:players:p2');
    controller.setSources([createSearchSource('others', [players[1]])]);
    expect(controller.selectedRowId()).toBe('i:others:p2');
    controller.setSources([playerSource([players[0]])]);
    expect(controller.selectedRowId()).toBeUndefined();
  });

  it('selects the first row when new sources come while nothing was selected', () => {
    const controller = controllerOf();
    expect(controller.selectedRowId()).toBeUndefined();
    controller.setSources([playerSource()]);
    expect(controller.selectedRowId()).toBe('i:players:p1');
  });

  it('moves round both ends, skipping disabled rows', () => {
    const items = [players[0], commandItem('off', 'Off', true), players[1]];
    const controller = controllerOf(createSearchSource('s', items));
    const moves: (string | undefined)[] = [];
    for (const step of [1, 1, -1, -1] as const) {
      controller.moveSelection(step);
      moves.push(controller.selectedItem()?.id);
    }
    expect(moves).toEqual(['p2', 'p1', 'p2', 'p1']);
  });

  it.each([
    [-1, 'p3'],
    [1, 'p2'],
  ] as const)('with nothing selected, the step %s selects %s', (step, expected) => {
    const controller = controllerOf(playerSource([players[0]]));
    // The selected item is gone: the selection is cleared.
    controller.setSources([playerSource([players[1], players[2]])]);
    expect(controller.selectedRowId()).toBeUndefined();
    controller.moveSelection(step);
    expect(controller.selectedItem()?.id).toBe(expected);
  });

  it('selects by condition, the last row, and resets', () => {
    const controller = controllerOf(playerSource());
    controller.selectRowWhere((row) => row.item.searchText.startsWith('Cleo'));
    expect(controller.confirmSelection()?.id).toBe('p3');
    controller.selectLastItemRow();
    expect(controller.confirmSelection()?.id).toBe('p4');
    controller.setQuery('dan');
    controller.raiseError({ messageKey: 'E', severity: 'error' });
    controller.raiseError({ messageKey: 'E', severity: 'error' });
    expect(controller.errorPulse()).toBe(2);
    controller.reset();
    expect([controller.query(), controller.error(), controller.selectedItem()?.id]).toEqual(['', undefined, 'p1']);
  });

  it('offers details only for items that have them', () => {
    const controller = controllerOf(createSearchSource('s', [{ ...players[0], hasDetails: true }, players[1]]));
    expect(controller.detailsItem()?.id).toBe('p1');
    controller.moveSelection(1);
    expect(controller.detailsItem()).toBeUndefined();
  });

  it.each([
    [true, '', true],
    [false, '', false],
    [false, 'a', true],
  ])('with showPanelWhenEmptyQuery %s and the query %j the panel is open: %s', (showEmpty, query, open) => {
    const controller = new SearchController({ showPanelWhenEmptyQuery: showEmpty });
    controller.setQuery(query);
    expect(controller.panelOpen()).toBe(false);
    controller.hasFocus.set(true);
    expect(controller.panelOpen()).toBe(open);
    controller.panelEnabled.set(false);
    expect(controller.panelOpen()).toBe(false);
  });
});

describe('handleSearchKey', () => {
  const key = (name: string, isComposing = false) => new KeyboardEvent('keydown', { key: name, isComposing, cancelable: true });

  it.each([
    ['ArrowDown', false, { kind: 'handled' }, 'p2', true],
    ['ArrowUp', false, { kind: 'handled' }, 'p4', true],
    ['Enter', false, { kind: 'confirmed', item: players[0] }, 'p1', true],
    ['Escape', false, { kind: 'dismissed' }, 'p1', true],
    ['a', false, { kind: 'ignored' }, 'p1', false],
    ['Enter', true, { kind: 'ignored' }, 'p1', false],
    ['ArrowDown', true, { kind: 'ignored' }, 'p1', false],
  ])('%s (composing %s) gives %j, selects %s, prevents: %s', (name, composing, outcome, selected, prevented) => {
    const controller = controllerOf(playerSource());
    const event = key(name, composing);
    expect(handleSearchKey(event, controller)).toEqual(outcome);
    expect(controller.selectedItem()?.id).toBe(selected);
    expect(event.defaultPrevented).toBe(prevented);
  });

  it('Enter without a selection is handled only', () => {
    const controller = controllerOf(playerSource());
    controller.setQuery('xyz');
    const event = key('Enter');
    expect(handleSearchKey(event, controller)).toEqual({ kind: 'handled' });
    expect(event.defaultPrevented).toBe(true);
  });
});
