import { signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { TestbedHarnessEnvironment } from '@angular/cdk/testing/testbed';
import { provideTranslateService, TranslateService } from '@ngx-translate/core';

import { AppConfigService } from '../../config/app-config.service';
import { QorButtonHarness } from '../../ui-kit/buttons/button.harness';
import { QorTextFieldHarness } from '../../ui-kit/forms/text-field.harness';
import { AuthenticationService } from '../authentication.service';
import { LoginViewState } from '../user';
import { LoginFormComponent } from './login-form.component';

const TEXTS = {
  'ACCOUNT-DIALOG_BTN-LOGIN': 'Login',
  'ACCOUNT-DIALOG_BTN-SIGNUP': 'Sign Up',
  'ACCOUNT-DIALOG_BTN-VERIFY': 'Verify',
  'ACCOUNT-DIALOG_BTN-CONFIRM': 'Reset Password',
  'ACCOUNT-DIALOG_BTN-NEW_PASSWORD': 'Set New Password',
  'ACCOUNT-FORM_LABEL-LOGIN_USERNAME': 'Name',
  'ACCOUNT-FORM_LABEL-LOGIN_PASSWORD': 'Password',
  'ACCOUNT-FORM_LABEL-LOGIN_USER_ID_OVERRIDE': 'Override',
};

// The flow of AuthenticationService with every pool operation a spy that succeeds.
function flow() {
  const viewState = signal<LoginViewState>('login');
  const pendingUsername = signal('');
  const loading = signal(false);
  const moveOn = (username: string, view: LoginViewState) => {
    pendingUsername.set(username);
    viewState.set(view);
  };
  return {
    viewState,
    pendingUsername,
    loading,
    changeViewState: vi.fn((view: LoginViewState) => viewState.set(view)),
    login: vi.fn(async (_username: string, _password: string, _override?: string) => true),
    signup: vi.fn(async (username: string, _email: string, _password: string) => (moveOn(username, 'verify'), true)),
    confirmRegistration: vi.fn(async (_username: string, _code: string) => true),
    requestNewCode: vi.fn(async (_username: string) => undefined),
    forgotPassword: vi.fn(async (username: string) => (moveOn(username, 'confirm'), true)),
    confirmPassword: vi.fn(async (_username: string, _password: string, _code: string) => true),
    sendForcedPassword: vi.fn(async (_username: string, _old: string, _chosen: string) => true),
  };
}

async function setUp(auth = flow()) {
  TestBed.configureTestingModule({
    providers: [
      provideTranslateService(),
      { provide: AuthenticationService, useValue: auth },
      { provide: AppConfigService, useValue: { getPrivacyUrl: (language: string) => `https://privacy.test/${language}` } },
    ],
  });
  const translate = TestBed.inject(TranslateService);
  translate.setTranslation('en', TEXTS);
  translate.use('en');
  const fixture = TestBed.createComponent(LoginFormComponent);
  const succeeded = vi.fn();
  fixture.componentInstance.success.subscribe(succeeded);
  await fixture.whenStable();
  const loader = TestbedHarnessEnvironment.loader(fixture);
  const element = fixture.nativeElement as HTMLElement;
  const fill = async (values: Record<string, string>) => {
    for (const [name, value] of Object.entries(values)) {
      const host = element.querySelector<HTMLInputElement>(`qor-text-field[formcontrolname="${name}"] input`);
      expect(host, name).not.toBeNull();
      host!.value = value;
      host!.dispatchEvent(new Event('input'));
    }
    await fixture.whenStable();
  };
  const primary = () => loader.getHarness(QorButtonHarness.with({ ancestor: '.actions' }));
  return { fixture, auth, element, fill, primary, succeeded, loader };
}

afterEach(() => vi.restoreAllMocks());

describe('LoginFormComponent', () => {
  it('signs in with the trimmed user name and the override field, then succeeds', async () => {
    const { fill, primary, auth, succeeded, element, fixture } = await setUp();
    expect(await (await primary()).isDisabled()).toBe(true);

    document.dispatchEvent(new KeyboardEvent('keydown', { altKey: true, shiftKey: true, code: 'KeyD', key: 'Î' }));
    await fixture.whenStable();
    await fill({ username: ' anna@example.org ', password: 'Secret-pass1', userIdOverride: 'acted-for' });
    await (await primary()).click();
    await fixture.whenStable();

    expect(auth.login).toHaveBeenCalledWith('anna@example.org', 'Secret-pass1', 'acted-for');
    expect(succeeded).toHaveBeenCalledTimes(1);
    expect(element.querySelector('qor-text-field[formcontrolname="userIdOverride"]')).not.toBeNull();
  });

  it('shows and hides the override field with Alt+Shift+D, by the physical key', async () => {
    const { element, fixture } = await setUp();
    const overrideShown = () => element.querySelector('qor-text-field[formcontrolname="userIdOverride"]') !== null;
    const press = async (init: KeyboardEventInit) => {
      document.dispatchEvent(new KeyboardEvent('keydown', init));
      await fixture.whenStable();
    };
    await press({ altKey: true, code: 'KeyD' });
    expect(overrideShown()).toBe(false);
    await press({ altKey: true, shiftKey: true, code: 'KeyD', key: 'Î' });
    expect(overrideShown()).toBe(true);
    await press({ altKey: true, shiftKey: true, code: 'KeyD', key: 'D' });
    expect(overrideShown()).toBe(false);
  });

  it('signs in after sign-up and verification without asking for the password again', async () => {
    const auth = flow();
    auth.viewState.set('signup');
    const { fill, primary, fixture, element, succeeded } = await setUp(auth);
    await fill({ username: ' Blue_Team ', email: ' blue@example.org ', password: 'Secret-pass1' });
    await fill({ passwordRepeat: 'Secret-pass1' });
    expect(await (await primary()).isDisabled()).toBe(true);
    element.querySelector<HTMLInputElement>('qor-checkbox input')!.click();
    await fixture.whenStable();
    await (await primary()).click();
    await fixture.whenStable();
    expect(auth.signup).toHaveBeenCalledWith('Blue_Team', 'blue@example.org', 'Secret-pass1');
    expect(auth.viewState()).toBe('verify');

    await fill({ code: '123456' });
    await (await primary()).click();
    await fixture.whenStable();
    expect(auth.confirmRegistration).toHaveBeenCalledWith('Blue_Team', '123456');
    expect(auth.login).toHaveBeenCalledWith('Blue_Team', 'Secret-pass1');
    expect(succeeded).toHaveBeenCalledTimes(1);
  });

  it.each<[LoginViewState, Record<string, string>]>([
    ['verify', { code: '123456' }],
    ['newPassword', { newPassword: 'Chosen-pass2' }],
  ])('goes to the login view from %s when no password was given in this form (after a reload)', async (view, values) => {
    const auth = flow();
    auth.viewState.set(view);
    auth.pendingUsername.set('anna');
    const { fill, primary, fixture, succeeded } = await setUp(auth);
    await fill(values);
    await (await primary()).click();
    await fixture.whenStable();

    expect(auth.viewState()).toBe('login');
    expect(auth.login).not.toHaveBeenCalled();
    expect(auth.sendForcedPassword).not.toHaveBeenCalled();
    expect(succeeded).not.toHaveBeenCalled();
  });

  it('answers a forced new password with the password of the sign-in', async () => {
    const auth = flow();
    auth.login.mockImplementation(async (username) => {
      auth.pendingUsername.set(username);
      auth.viewState.set('newPassword');
      return false;
    });
    const { fill, primary, fixture, succeeded } = await setUp(auth);
    await fill({ username: 'temp', password: 'Temporary-1' });
    await (await primary()).click();
    await fixture.whenStable();
    expect(auth.viewState()).toBe('newPassword');

    await fill({ newPassword: 'Chosen-pass2' });
    await (await primary()).click();
    await fixture.whenStable();
    expect(auth.sendForcedPassword).toHaveBeenCalledWith('temp', 'Temporary-1', 'Chosen-pass2');
    expect(succeeded).toHaveBeenCalledTimes(1);
  });

  it('resets with the code and signs in with the new password', async () => {
    const auth = flow();
    auth.viewState.set('forgot');
    const { fill, primary, fixture, succeeded } = await setUp(auth);
    await fill({ username: ' anna@example.org ' });
    await (await primary()).click();
    await fixture.whenStable();
    expect(auth.forgotPassword).toHaveBeenCalledWith('anna@example.org');

    await fill({ code: '654321', password: 'Chosen-pass2', passwordRepeat: 'Chosen-pass2' });
    await (await primary()).click();
    await fixture.whenStable();
    expect(auth.confirmPassword).toHaveBeenCalledWith('anna@example.org', 'Chosen-pass2', '654321');
    expect(auth.login).toHaveBeenCalledWith('anna@example.org', 'Chosen-pass2');
    expect(succeeded).toHaveBeenCalledTimes(1);
  });

  it('disables the form and its button while the pool is busy', async () => {
    const auth = flow();
    const { fill, primary, fixture, loader } = await setUp(auth);
    await fill({ username: 'anna', password: 'Secret-pass1' });
    expect(await (await primary()).isDisabled()).toBe(false);

    auth.loading.set(true);
    await fixture.whenStable();
    expect(await (await primary()).isDisabled()).toBe(true);
    const fields = await loader.getAllHarnesses(QorTextFieldHarness);
    expect(await Promise.all(fields.map((field) => field.isDisabled()))).toEqual([true, true]);

    auth.loading.set(false);
    await fixture.whenStable();
    expect(await fields[0].isDisabled()).toBe(false);
  });

  it('links the privacy page of the current language, opening apart from this page', async () => {
    const auth = flow();
    auth.viewState.set('signup');
    const { element } = await setUp(auth);
    const link = element.querySelector<HTMLAnchorElement>('.privacy a')!;
    expect(link.href).toBe('https://privacy.test/en');
    expect(link.target).toBe('_blank');
    expect(link.rel).toBe('noopener');
  });
});
