import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideRouter } from '@angular/router';
import { BehaviorSubject } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { AuthenticationService } from '../../identity/authentication.service';
import { User } from '../../identity/user';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { QOR_ERROR_REPORT_HANDLER } from '../errors/error-report-handler';
import { GravatarIconComponent } from './gravatar-icon.component';
import { HeaderNavItem } from './header-nav-item';
import { HeaderComponent } from './header.component';
import { SidebarItemComponent } from './sidebar-item.component';
import { SidebarComponent } from './sidebar.component';

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

afterEach(() => TestBed.resetTestingModule());

describe('qor-header', () => {
  function header(inputs: { navItems?: HeaderNavItem[]; showBackButton?: boolean }) {
    TestBed.configureTestingModule({ providers: [provideRouter([]), provideEnglishTranslations()] });
    const fixture = TestBed.createComponent(HeaderComponent);
    fixture.componentRef.setInput('headline', 'Tournaments');
    fixture.componentRef.setInput('disableTranslation', true);
    for (const [name, value] of Object.entries(inputs)) fixture.componentRef.setInput(name, value);
    fixture.detectChanges();
    const backs: unknown[] = [];
    fixture.componentInstance.back.subscribe(() => backs.push(true));
    const element = fixture.nativeElement as HTMLElement;
    return { element, backs, fixture };
  }

  it.each<[string, HeaderNavItem[], string[]]>([
    ['no items', [], []],
    ['only hidden items', [{ label: 'A', link: '/a', hidden: true }, { label: 'B', link: '/b', hidden: true }], []],
    ['the visible items', [{ label: 'A', link: '/a' }, { label: 'B', link: '/b', hidden: true }, { label: 'C', link: '/c' }], ['A', 'C']],
  ])('with %s shows the navigation row with %j', (_case, navItems, links) => {
    const { element } = header({ navItems });
    const row = element.querySelector('nav.nav-row');
    expect(row === null).toBe(links.length === 0);
    expect(Array.from(element.querySelectorAll('a.nav-link')).map((link) => link.textContent?.trim())).toEqual(links);
  });

  it.each([
    [false, 0],
    [true, 1],
  ])('with the back button %s, a headline click emits back %i times', (showBackButton, count) => {
    const { element, backs } = header({ showBackButton });
    (element.querySelector('h1') as HTMLElement).click();
    expect(backs).toHaveLength(count);
    expect(element.querySelector('qor-icon.back') !== null).toBe(showBackButton);
  });
});

describe('app-sidebar-item', () => {
  it('stops the click before it emits, and the DOM click goes no further', () => {
    @Component({
      imports: [SidebarItemComponent],
      template: '<div (click)="outer = outer + 1"><app-sidebar-item icon="person" [active]="true" (click)="chosen($event)" /></div>',
    })
    class Host {
      outer = 0;
      seen: { prevented: boolean; stopped: boolean }[] = [];
      chosen(event: MouseEvent) {
        this.seen.push({ prevented: event.defaultPrevented, stopped: event.cancelBubble });
      }
    }
    TestBed.configureTestingModule({});
    const fixture = TestBed.createComponent(Host);
    fixture.detectChanges();
    (fixture.nativeElement as HTMLElement).querySelector('button')!.click();
    expect(fixture.componentInstance.seen).toEqual([{ prevented: true, stopped: true }]);
    expect(fixture.componentInstance.outer).toBe(0);
  });
});

describe('qor-gravatar-icon', () => {
  function avatar(seed: string): string {
    TestBed.resetTestingModule();
    const fixture = TestBed.createComponent(GravatarIconComponent);
    fixture.componentRef.setInput('seed', seed);
    fixture.detectChanges();
    return (fixture.nativeElement as HTMLElement).innerHTML;
  }

  it('draws the same picture for the same seed, another for another seed', () => {
    const anna = avatar('anna@example.org');
    expect(anna).toContain('<svg');
    expect(avatar('anna@example.org')).toBe(anna);
    expect(avatar('bert@example.org')).not.toBe(anna);
  });

  it('draws nothing for an empty seed', () => {
    expect(avatar('')).not.toContain('<svg');
  });
});

describe('app-sidebar', () => {
  function sidebar({ user, reportHandler }: { user?: Partial<User>; reportHandler?: { openReport: () => void } }) {
    const users = new BehaviorSubject(user as User | undefined);
    const auth = { user: signal(user), user$: users, logout: vi.fn(), openLoginModal: vi.fn() };
    TestBed.configureTestingModule({
      providers: [
        provideEnglishTranslations({ 'ACCOUNT-SIDEBAR_MENU-LOGOUT': 'Log out' }),
        { provide: AuthenticationService, useValue: auth },
        { provide: AppConfigService, useValue: { getSport: () => 'table_soccer', getAppName: () => 'Brackora 3' } },
        ...(reportHandler ? [{ provide: QOR_ERROR_REPORT_HANDLER, useValue: reportHandler }] : []),
      ],
    });
    const fixture = TestBed.createComponent(SidebarComponent);
    fixture.detectChanges();
    return { element: fixture.nativeElement as HTMLElement, auth, fixture };
  }

  it('offers the error report, with its tooltip, only while a report handler is bound', async () => {
    expect(sidebar({}).element.querySelector('app-sidebar-item[icon="bug_report"]')).toBeNull();
    TestBed.resetTestingModule();
    const openReport = vi.fn();
    const { element } = sidebar({ reportHandler: { openReport } });
    const item = element.querySelector<HTMLElement>('app-sidebar-item[icon="bug_report"]')!;
    item.querySelector('button')!.click();
    expect(openReport).toHaveBeenCalledTimes(1);

    item.dispatchEvent(new MouseEvent('mouseenter'));
    await vi.waitFor(() => expect(document.querySelector('.qor-tooltip')?.textContent).toBe('Report problem'));
    item.dispatchEvent(new MouseEvent('mouseleave'));
    expect(document.querySelector('.qor-tooltip')).toBeNull();
  });

  it.each<[string, Partial<User> | undefined]>([
    ['nobody is signed in', undefined],
    ['the user has no e-mail address', { _id: 'u1', email: '' }],
  ])('opens the sign-in dialog from the person item when %s', (_case, user) => {
    const { element, auth } = sidebar({ user });
    expect(element.querySelector('qor-gravatar-icon')).toBeNull();
    element.querySelector<HTMLElement>('app-sidebar-item.sign-in button')!.click();
    expect(auth.openLoginModal).toHaveBeenCalledTimes(1);
  });

  it("signs out from the avatar's menu", async () => {
    const { element, auth, fixture } = sidebar({ user: { _id: 'u1', email: 'anna@example.org' } });
    expect(element.querySelector('app-sidebar-item.sign-in')).toBeNull();
    element.querySelector<HTMLElement>('button.avatar')!.click();
    await fixture.whenStable();
    const logout = document.querySelector<HTMLElement>('.qor-menu button.logout');
    expect(logout?.textContent).toContain('Log out');
    logout!.click();
    expect(auth.logout).toHaveBeenCalledTimes(1);
  });
});
