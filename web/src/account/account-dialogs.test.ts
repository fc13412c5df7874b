import { DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';
import { of, throwError } from 'rxjs';
import accountEnglish from '../../../assets/i18n/account/en.json';

import type { OrganizationConfig } from '../config/app-config';
import { AppConfigService } from '../config/app-config.service';
import { ToastService } from '../ui-kit/toasts/toast.service';
import { provideEnglishTranslations } from '../ui-kit/testing/english-translations';
import { AccountBackend } from './api/account-backend';
import { AddApiTokenDialogComponent } from './api/add-api-token-dialog.component';
import { JoinOrganizationDialogComponent } from './organizations/join-organization-dialog.component';
import { LeaveOrganizationDialogComponent } from './organizations/leave-organization-dialog.component';

const SECRET = 'qor_4f9a1c2b7e8d_secret-part';

function setUp(data: unknown, createApiToken = vi.fn(() => of({ _id: 't1', name: 'Export', prefix: 'qor_4f9a', token: SECRET }))) {
  const close = vi.fn();
  const toasts = { toast: vi.fn(), errToast: vi.fn() };
  TestBed.configureTestingModule({
    providers: [
      provideEnglishTranslations(accountEnglish),
      { provide: DIALOG_DATA, useValue: data },
      { provide: DialogRef, useValue: { close } },
      { provide: AccountBackend, useValue: { createApiToken } },
      { provide: ToastService, useValue: toasts },
      { provide: AppConfigService, useValue: { resolveLocalized: (texts: Record<string, string>, language: string) => texts[language] ?? texts['en'] } },
    ],
  });
  return { close, toasts, createApiToken };
}

const click = (host: HTMLElement, selector: string) => host.querySelector<HTMLButtonElement>(`${selector} button`)?.click();

async function type(host: HTMLElement, selector: string, value: string) {
  const input = host.querySelector<HTMLInputElement>(`${selector} input`);
  if (!input) throw new Error(`no ${selector}`);
  input.value = value;
  input.dispatchEvent(new Event('input'));
}

describe('the API token dialog', () => {
  it('goes from add to view with the whole token, and forgets it on close', async () => {
    const { close, createApiToken } = setUp({ userId: 'u1' });
    const fixture = TestBed.createComponent(AddApiTokenDialogComponent);
    const host = fixture.nativeElement as HTMLElement;
    await fixture.whenStable();
    expect(host.dataset['step']).toBe('add');
    await type(host, '.name', 'ab');
    await fixture.whenStable();
    expect(host.querySelector('.create button')?.hasAttribute('disabled')).toBe(true);
    await type(host, '.name', 'Export');
    await fixture.whenStable();
    click(host, '.create');
    await fixture.whenStable();
    expect(createApiToken).toHaveBeenCalledWith('u1', 'Export');
    expect(host.dataset['step']).toBe('view');
    expect(host.querySelector('.token')?.textContent).toBe(SECRET);
    click(host, '.close');
    await fixture.whenStable();
    expect(close).toHaveBeenCalled();
    expect(host.textContent).not.toContain(SECRET);
  });

  it('stays on the add step after a failed creation and shows the error toast', async () => {
    const { toasts } = setUp({ userId: 'u1' }, vi.fn(() => throwError(() => new Error('boom'))));
    const fixture = TestBed.createComponent(AddApiTokenDialogComponent);
    const host = fixture.nativeElement as HTMLElement;
    await fixture.whenStable();
    await type(host, '.name', 'Export');
    await fixture.whenStable();
    click(host, '.create');
    await fixture.whenStable();
    expect(host.dataset['step']).toBe('add');
    expect(toasts.errToast).toHaveBeenCalledWith('ACCOUNT-SNACKBAR-API_TOKEN_CREATE_ERROR', 'boom');
  });

  it('shows only the key when copying fails', async () => {
    const { toasts } = setUp({ userId: 'u1' });
    Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText: () => Promise.reject(new Error(`denied ${SECRET}`)) } });
    const fixture = TestBed.createComponent(AddApiTokenDialogComponent);
    const host = fixture.nativeElement as HTMLElement;
    await fixture.whenStable();
    await type(host, '.name', 'Export');
    await fixture.whenStable();
    click(host, '.create');
    await fixture.whenStable();
    click(host, '.copy');
    await vi.waitFor(() => expect(toasts.errToast).toHaveBeenCalledWith('ACCOUNT-SNACKBAR-API_TOKEN_COPY_ERROR'));
    expect(JSON.stringify(toasts.errToast.mock.calls)).not.toContain(SECRET);
  });
});

const ORGANIZATION = {
  id: 'orvl',
  shortName: 'ORVL',
  longName: 'Example League',
  group: 'orvl',
  logoImageId: 'orvl-logo',
  playerDatabase: 'playerdb-table_soccer-orvl',
  joinDialog: {
    title: { en: 'Join ORVL', de: 'ORVL beitreten' },
    description: { en: 'Your name is shared.', de: 'Dein Name wird geteilt.' },
    consentLabel: { en: 'I agree', de: 'Ich stimme zu' },
    confirmLabel: { en: 'Join', de: 'Beitreten' },
  },
  leaveDialog: { title: { en: 'Leave ORVL' }, description: { en: 'Sure?' }, confirmLabel: { en: 'Leave' } },
} satisfies OrganizationConfig;

describe('the organisation dialogs', () => {
  it.each([
    { language: undefined, title: 'Join ORVL', consent: 'I agree' },
    { language: 'de', title: 'ORVL beitreten', consent: 'Ich stimme zu' },
  ])('join in $language: confirmed only with the consent ticked', async ({ language, title, consent }) => {
    const { close } = setUp(ORGANIZATION);
    const translate = TestBed.inject(TranslateService);
    if (language) translate.use(language);
    else vi.spyOn(translate, 'getCurrentLang').mockReturnValue(undefined as unknown as string);
    const fixture = TestBed.createComponent(JoinOrganizationDialogComponent);
    const host = fixture.nativeElement as HTMLElement;
    await fixture.whenStable();
    expect(host.querySelector('qor-dialog-header')?.textContent).toContain(title);
    expect(host.querySelector('.consent')?.textContent?.trim()).toBe(consent);
    expect(host.querySelector('.confirm button')?.hasAttribute('disabled')).toBe(true);
    host.querySelector<HTMLInputElement>('.consent input')?.click();
    await fixture.whenStable();
    click(host, '.confirm');
    expect(close).toHaveBeenCalledWith(true);
  });

  it('leave has no consent, cancel answers false', async () => {
    const { close } = setUp(ORGANIZATION);
    const fixture = TestBed.createComponent(LeaveOrganizationDialogComponent);
    const host = fixture.nativeElement as HTMLElement;
    await fixture.whenStable();
    expect(host.querySelector('.consent')).toBeNull();
    expect(host.querySelector('.confirm button')?.hasAttribute('disabled')).toBe(false);
    click(host, '.cancel');
    expect(close).toHaveBeenCalledWith(false);
  });
});
