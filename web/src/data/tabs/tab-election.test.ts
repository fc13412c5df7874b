import { ChannelHub, FakeTabPage, MemoryStorage } from '../testing/fake-tabs';
import { useFakeClock } from '../testing/data-test-providers';
import { TabElection } from './tab-election';
import { TAB_ID_KEY } from './tab-id';

interface Tab {
  page: FakeTabPage;
  election: TabElection;
  /** Every decision in order: undefined while undecided. */
  history: (boolean | undefined)[];
}

let hub: ChannelHub;

function openTab(sessionStorage = new MemoryStorage()): Tab {
  const page = new FakeTabPage(hub, sessionStorage);
  const election = new TabElection(page);
  const history: (boolean | undefined)[] = [];
  election.isMain$.subscribe((isMain) => history.push(isMain));
  election.join();
  return { page, election, history };
}

/** Tab 1 main and tab 2 not main, settled. */
async function twoTabs(): Promise<[Tab, Tab]> {
  const first = openTab();
  await vi.advanceTimersByTimeAsync(1_000);
  const second = openTab();
  await vi.advanceTimersByTimeAsync(1_000);
  expect([first.election.isMain, second.election.isMain]).toEqual([true, false]);
  return [first, second];
}

beforeEach(() => {
  useFakeClock();
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  hub = new ChannelHub();
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('TabElection', () => {
  it('makes a tab alone main 500 ms after it joins', async () => {
    const tab = openTab();
    expect(tab.election.id).toBe(1);
    await vi.advanceTimersByTimeAsync(499);
    expect(tab.election.isMain).toBeUndefined();
    await vi.advanceTimersByTimeAsync(1);
    expect(tab.history).toEqual([undefined, true]);
  });

  it('keeps tab 1 main when a second tab opens; the second is not main after 500 ms', async () => {
    const first = openTab();
    await vi.advanceTimersByTimeAsync(1_000);
    const second = openTab();
    expect(second.election.id).toBe(2);
    await vi.advanceTimersByTimeAsync(499);
    expect(second.election.isMain).toBeUndefined();
    await vi.advanceTimersByTimeAsync(1);
    expect(second.history).toEqual([undefined, false]);
    expect(first.history).toEqual([undefined, true, undefined, true]);

    await vi.advanceTimersByTimeAsync(10_000);
    expect(second.history).toEqual([undefined, false]);
    expect(first.history).toEqual([undefined, true, undefined, true]);
  });

  it('lets a reloaded main tab keep its id and win again', async () => {
    const [first, second] = await twoTabs();
    first.page.hide();
    await vi.advanceTimersByTimeAsync(50);
    const reloaded = openTab(first.page.sessionStorage);
    expect(reloaded.election.id).toBe(1);
    await vi.advanceTimersByTimeAsync(1_000);
    expect(reloaded.election.isMain).toBe(true);
    expect(second.history).toEqual([undefined, false, undefined, false]);
  });

  it('makes the next tab main at once after the main tab closes', async () => {
    const [first, second] = await twoTabs();
    first.page.hide();
    await vi.advanceTimersByTimeAsync(500);
    expect(second.election.isMain).toBe(true);
    expect(first.election.takesPart).toBe(false);
  });

  it('replaces a crashed main tab within 2,500 ms', async () => {
    const [first, second] = await twoTabs();
    await vi.advanceTimersByTimeAsync(300);
    first.election.leave();
    // Its last heartbeat came at most a second before: the loss is noticed 2 s after that.
    await vi.advanceTimersByTimeAsync(1_000);
    expect(second.election.isMain).toBe(false);
    await vi.advanceTimersByTimeAsync(1_500);
    expect(second.election.isMain).toBe(true);
    expect(console.warn).toHaveBeenCalledWith(expect.stringContaining('Did not receive heartbeat, starting election'));
  });

  it('gives a duplicated tab a new id and keeps the original main', async () => {
    const first = openTab();
    await vi.advanceTimersByTimeAsync(1_000);
    const duplicate = openTab(first.page.sessionStorage.copy());
    expect(duplicate.election.id).toBe(1);
    await vi.advanceTimersByTimeAsync(2_000);
    expect(first.election).toMatchObject({ id: 1, isMain: true });
    expect(duplicate.election).toMatchObject({ id: 2, isMain: false });
    expect(duplicate.page.sessionStorage.getItem(TAB_ID_KEY)).toBe('2');
  });

  it('settles two tabs that opened together with one id on one main tab', async () => {
    const session = new MemoryStorage();
    const first = openTab(session.copy());
    const second = openTab(new MemoryStorage([[TAB_ID_KEY, String(first.election.id)]]));
    await vi.advanceTimersByTimeAsync(3_000);
    expect(first.election.id).not.toBe(second.election.id);
    expect([first.election.isMain, second.election.isMain].sort()).toEqual([false, true]);
  });

  it('settles two main tabs that could not hear each other on the lower id', async () => {
    hub.delivering = false;
    const first = openTab();
    const second = openTab();
    await vi.advanceTimersByTimeAsync(600);
    expect([first.election.isMain, second.election.isMain]).toEqual([true, true]);
    hub.delivering = true;
    await vi.advanceTimersByTimeAsync(2_000);
    expect([first.election.isMain, second.election.isMain]).toEqual([true, false]);
  });

  it.each([
    ['the other tab is', [1]],
    ['the main tab is', [0]],
    ['both tabs are', [0, 1]],
  ])('keeps the decisions for 10 s while %s hidden', async (_, hidden) => {
    const tabs = await twoTabs();
    await vi.advanceTimersByTimeAsync(500);
    const histories = tabs.map((tab) => [...tab.history]);
    for (const index of hidden) tabs[index].page.setVisible(false);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(tabs.map((tab) => tab.history)).toEqual(histories);
    expect(console.warn).not.toHaveBeenCalled();
  });

  it('sends nothing after leaving', async () => {
    const [first, second] = await twoTabs();
    second.election.leave();
    first.election.leave();
    const sent = vi.spyOn(hub, 'send');
    await vi.advanceTimersByTimeAsync(5_000);
    expect(sent).not.toHaveBeenCalled();
  });
});
