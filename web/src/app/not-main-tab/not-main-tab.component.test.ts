import { TestbedHarnessEnvironment } from '@angular/cdk/testing/testbed';
import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideRouter, Router } from '@angular/router';
import { provideTranslateService, TranslateService } from '@ngx-translate/core';

import sharedTexts from '../../../assets/i18n/shared/en.json';
import { AppConfigService } from '../../config/app-config.service';
import { sampleAppConfig } from '../../config/config.test-support';
import { QOR_APP_CONFIG, QOR_BUILD_INFO } from '../../config/startup-tokens';
import { ChannelHub, FakeTabPage } from '../../data/testing/fake-tabs';
import { TabElection } from '../../data/tabs/tab-election';
import { TAB_PAGE } from '../../data/tabs/tab-page';
import { TabMasterElectionService } from '../../data/tabs/tab-master-election.service';
import { QorButtonHarness } from '../../ui-kit/buttons/button.harness';
import { NotMainTabComponent } from './not-main-tab.component';

@Component({ template: 'start page' })
class StartPage {}

let hub: ChannelHub;

function configWithSmallLogo() {
  const config = sampleAppConfig();
  config.theme.images['logoSmall'] = {
    lightMode: 'shared-assets/0/app-configurations/table_soccer/img/logo-small-light.svg',
    darkMode: 'shared-assets/0/app-configurations/table_soccer/img/logo-small-dark.svg',
    alt: 'Brackora',
  };
  return config;
}

async function showPage() {
  TestBed.configureTestingModule({
    providers: [
      provideRouter([
        { path: '', component: StartPage },
        { path: 'not-main-tab', component: NotMainTabComponent },
      ]),
      provideTranslateService({ lang: 'en' }),
      { provide: TAB_PAGE, useValue: new FakeTabPage(hub) },
      { provide: QOR_APP_CONFIG, useValue: configWithSmallLogo() },
      { provide: QOR_BUILD_INFO, useValue: { buildNumber: 9, buildTime: '', version: '3.0.0' } },
      AppConfigService,
    ],
  });
  TestBed.inject(TranslateService).setTranslation('en', sharedTexts);
  const router = TestBed.inject(Router);
  void router.navigateByUrl('/not-main-tab');
  await vi.advanceTimersByTimeAsync(0);
  const fixture = TestBed.createComponent(NotMainTabComponent);
  await vi.advanceTimersByTimeAsync(0);
  fixture.detectChanges();
  return { fixture, router };
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  hub = new ChannelHub();
});

afterEach(() => {
  TestBed.resetTestingModule();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('NotMainTabComponent', () => {
  it('says why and offers to go back to the start page', async () => {
    const { fixture, router } = await showPage();
    const element = fixture.nativeElement as HTMLElement;
    expect(element.querySelector('qor-theme-image.logo img')?.getAttribute('src')).toContain('logo-small-light.svg');
    expect(element.querySelector('qor-card h1')?.textContent).toBe('Too many tabs!');
    expect(element.querySelector('qor-markdown')?.textContent).toContain(
      'To open the Brackora in this tab, please close the other tabs and press reload.',
    );

    const reload = await TestbedHarnessEnvironment.loader(fixture).getHarness(QorButtonHarness.with({ label: 'Reload' }));
    await reload.click();
    await vi.advanceTimersByTimeAsync(0);
    expect(router.url).toBe('/');
  });

  it('goes to the start page as soon as the tab is elected', async () => {
    const otherPage = new FakeTabPage(hub);
    new TabElection(otherPage).join();
    await vi.advanceTimersByTimeAsync(500);
    const { router } = await showPage();
    // As the page's guard does: the tab joins and is not main.
    const decision = TestBed.inject(TabMasterElectionService).isMainTab();
    await vi.advanceTimersByTimeAsync(500);
    expect(await decision).toBe(false);
    expect(router.url).toBe('/not-main-tab');

    otherPage.hide();
    await vi.advanceTimersByTimeAsync(500);
    expect(router.url).toBe('/');
  });
});
