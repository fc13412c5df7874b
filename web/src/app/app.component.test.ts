import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { By } from '@angular/platform-browser';
import { provideRouter, Router, RouterOutlet } from '@angular/router';
import { provideTranslateService, TranslateService } from '@ngx-translate/core';

import { AppConfigService } from '../config/app-config.service';
import { AppUpdateBannerComponent } from '../desktop/app-update-banner.component';
import { AppComponent } from './app.component';

@Component({ template: 'start page' })
class StartPage {}

function createRoot() {
  TestBed.configureTestingModule({
    imports: [AppComponent],
    providers: [
      provideRouter([
        { path: '', component: StartPage },
        { path: 'broken', loadComponent: () => Promise.reject(new Error('chunk not found')) },
      ]),
      provideTranslateService(),
      { provide: AppConfigService, useValue: { getSupportedLanguages: () => [{ code: 'de' }, { code: 'en' }] } },
    ],
  });
  return TestBed.createComponent(AppComponent);
}

beforeEach(() => {
  document.body.insertAdjacentHTML('beforeend', '<div id="startscreen"></div>');
  localStorage.setItem('qor-language', 'en');
});

afterEach(() => {
  document.getElementById('startscreen')?.remove();
  localStorage.clear();
  vi.useRealTimers();
});

describe('AppComponent', () => {
  it('shows the update banner above the router outlet', async () => {
    const fixture = createRoot();
    await fixture.whenStable();
    const children = Array.from((fixture.nativeElement as HTMLElement).children).map((child) => child.tagName);
    expect(children.slice(0, 2)).toEqual(['APP-UPDATE-BANNER', 'ROUTER-OUTLET']);
    expect(fixture.debugElement.queryAll(By.directive(AppUpdateBannerComponent)).length).toBe(1);
    expect(fixture.debugElement.queryAll(By.directive(RouterOutlet)).length).toBe(1);
  });

  it('falls back to the first offered language and starts in the stored one', () => {
    createRoot();
    const translate = TestBed.inject(TranslateService);
    expect(translate.getFallbackLang()).toBe('de');
    expect(translate.getCurrentLang()).toBe('en');
  });

  it.each([
    { what: 'has ended', url: '/' },
    { what: 'has failed', url: '/broken' },
  ])('removes the start screen once the first navigation $what', async ({ url }) => {
    vi.useFakeTimers();
    createRoot();
    await TestBed.inject(Router)
      .navigateByUrl(url)
      .catch(() => false);
    expect(document.getElementById('startscreen')).not.toBeNull();

    await vi.advanceTimersByTimeAsync(250);
    expect(document.getElementById('startscreen')).toBeNull();
  });
});
