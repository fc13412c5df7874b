import { provideLocationMocks } from '@angular/common/testing';
import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideRouter, Router } from '@angular/router';

import { mainTabGuard } from '../../app/guards/main-tab.guard';
import { notMainTabGuard } from '../../app/guards/not-main-tab.guard';
import { ChannelHub, FakeTabPage } from '../testing/fake-tabs';
import { useFakeClock } from '../testing/data-test-providers';
import { TabElection } from './tab-election';
import { TAB_PAGE } from './tab-page';
import { TabMasterElectionService } from './tab-master-election.service';

@Component({ template: '' })
class Page {}

let hub: ChannelHub;
let router: Router;

/** This tab's application, on the routes the guards protect. */
function startApplication(): TabMasterElectionService {
  TestBed.configureTestingModule({
    providers: [
      provideRouter([
        { path: '', pathMatch: 'full', redirectTo: 'list' },
        { path: 'not-main-tab', component: Page, canActivate: [notMainTabGuard] },
        { path: 'list', component: Page, canActivate: [mainTabGuard] },
        { path: 'display/tvx/:id', component: Page },
      ]),
      provideLocationMocks(),
      { provide: TAB_PAGE, useValue: new FakeTabPage(hub) },
    ],
  });
  router = TestBed.inject(Router);
  return TestBed.inject(TabMasterElectionService);
}

/** Another tab of the profile that is already main. */
async function openMainTab(): Promise<{ page: FakeTabPage; election: TabElection }> {
  const page = new FakeTabPage(hub);
  const election = new TabElection(page);
  election.join();
  await vi.advanceTimersByTimeAsync(500);
  return { page, election };
}

async function navigate(url: string, waitMs = 600): Promise<void> {
  void router.navigateByUrl(url);
  await vi.advanceTimersByTimeAsync(waitMs);
}

beforeEach(() => {
  useFakeClock();
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  hub = new ChannelHub();
});

afterEach(() => {
  TestBed.resetTestingModule();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('TabMasterElectionService and the tab guards', () => {
  it('lets the only tab in once it is elected', async () => {
    const tabs = startApplication();
    void router.navigateByUrl('/list');
    await vi.advanceTimersByTimeAsync(499);
    expect(router.url).toBe('/');
    await vi.advanceTimersByTimeAsync(1);
    expect(router.url).toBe('/list');
    expect(tabs.isMain).toBe(true);

    await navigate('/not-main-tab');
    expect(router.url).toBe('/list');
  });

  it('sends a second tab to "/not-main-tab" and lets it return once the main tab closes', async () => {
    const other = await openMainTab();
    const tabs = startApplication();
    await navigate('/list');
    expect(router.url).toBe('/not-main-tab');
    expect(tabs.isMain).toBe(false);

    other.page.hide();
    await vi.advanceTimersByTimeAsync(500);
    expect(tabs.isMain).toBe(true);
    await navigate('/list');
    expect(router.url).toBe('/list');
  });

  it('sends a main tab that loses to "/not-main-tab" at once', async () => {
    hub.delivering = false;
    await openMainTab();
    startApplication();
    await navigate('/list');
    expect(router.url).toBe('/list');
    hub.delivering = true;
    await vi.advanceTimersByTimeAsync(2_000);
    expect(router.url).toBe('/not-main-tab');
  });

  it('keeps a display window out of the election, remote screens included', async () => {
    await openMainTab();
    const opened = vi.spyOn(hub, 'open');
    const tabs = startApplication();
    await navigate('/display/tvx/x');
    expect(await tabs.isMainTab()).toBe(false);
    await vi.advanceTimersByTimeAsync(5_000);
    expect(router.url).toBe('/display/tvx/x');
    expect(opened).not.toHaveBeenCalled();
  });

  it('leaves the election when the tab navigates to a display route', async () => {
    const tabs = startApplication();
    await navigate('/list');
    expect(tabs.isMain).toBe(true);
    await navigate('/display/tvx/x');
    const other = await openMainTab();
    await vi.advanceTimersByTimeAsync(3_000);
    expect(other.election.isMain).toBe(true);
    expect(router.url).toBe('/display/tvx/x');
  });
});
