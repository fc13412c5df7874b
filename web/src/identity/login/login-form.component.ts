import { ChangeDetectionStrategy, Component, computed, effect, inject, output, signal } from '@angular/core';
import { FormGroup, ReactiveFormsModule } from '@angular/forms';
import { TranslatePipe, TranslateService } from '@ngx-translate/core';

import { ThemeImageComponent } from '../../app/theme/theme-image.component';
import { AppConfigService } from '../../config/app-config.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { ButtonComponent } from '../../ui-kit/buttons';
import { CheckboxComponent, TextFieldComponent } from '../../ui-kit/forms';
import { AuthenticationService } from '../authentication.service';
import { LoginViewState } from '../user';
import { createLoginForms } from './login-forms';
import { LOGIN_VIEWS } from './login-views';

/**
 * The whole sign-in flow in one form: sign in, sign up, verify, forgot, reset with a code and the forced new
 * password. The flow's state lives in AuthenticationService, so the page and the dialog show the same step.
 */
@Component({
  selector: 'app-login-form',
  imports: [
    ButtonComponent,
    CheckboxComponent,
    ReactiveFormsModule,
    TextFieldComponent,
    ThemeImageComponent,
    TranslatePipe,
  ],
  templateUrl: './login-form.component.html',
  styleUrl: './login-form.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '(document:keydown)': 'toggleDebugMode($event)' },
})
export class LoginFormComponent {
  readonly success = output<void>();

  protected readonly auth = inject(AuthenticationService);
  protected readonly forms = createLoginForms();
  protected readonly debugMode = signal(false);
  protected readonly view = computed(() => LOGIN_VIEWS[this.auth.viewState()]);
  protected readonly form = computed<FormGroup>(() => this.forms[this.auth.viewState()]);

  private readonly log = LoggerFactory.get('LoginFormComponent');
  private readonly config = inject(AppConfigService);
  private readonly translate = inject(TranslateService);
  /** The password last submitted here, so the flow can sign in after verifying or resetting without asking again. */
  private lastPassword = '';

  private readonly actions: Record<LoginViewState, () => Promise<void>> = {
    login: () => this.login(),
    signup: () => this.signup(),
    verify: () => this.verify(),
    forgot: () => this.forgot(),
    confirm: () => this.confirm(),
    newPassword: () => this.newPassword(),
  };

  constructor() {
    effect(() => {
      const loading = this.auth.loading();
      for (const form of Object.values(this.forms)) {
        if (loading) {
          form.disable();
        } else {
          form.enable();
        }
      }
    });
  }

  protected privacyUrl(): string {
    return this.config.getPrivacyUrl(this.translate.getCurrentLang() || 'en');
  }

  /** The current view's action; nothing happens while its form is invalid or the pool is busy. */
  protected async submit(): Promise<void> {
    if (this.form().valid && !this.auth.loading()) {
      await this.actions[this.auth.viewState()]();
    }
  }

  protected async resendCode(): Promise<void> {
    this.log.info('resendCode()');
    await this.auth.requestNewCode(this.auth.pendingUsername());
  }

  protected toggleDebugMode(event: KeyboardEvent): void {
    // The physical key, so Alt's composed characters (Option on a Mac) do not hide it.
    if (event.altKey && event.shiftKey && event.code === 'KeyD') {
      event.preventDefault();
      this.debugMode.update((shown) => !shown);
    }
  }

  private async login(): Promise<void> {
    this.log.info('login()');
    const { username, password, userIdOverride } = this.forms.login.getRawValue();
    this.lastPassword = password;
    if (await this.auth.login(username.trim(), password, userIdOverride)) {
      this.succeed();
    }
  }

  private async signup(): Promise<void> {
    this.log.info('signup()');
    const { username, email, password } = this.forms.signup.getRawValue();
    this.lastPassword = password;
    await this.auth.signup(username.trim(), email.trim(), password);
  }

  private async verify(): Promise<void> {
    this.log.info('verify()');
    const username = this.auth.pendingUsername();
    if (!(await this.auth.confirmRegistration(username, this.forms.verify.getRawValue().code))) {
      return;
    }
    if (this.lastPassword === '') {
      this.auth.changeViewState('login');
    } else if (await this.auth.login(username, this.lastPassword)) {
      this.succeed();
    }
  }

  private async forgot(): Promise<void> {
    this.log.info('forgot()');
    await this.auth.forgotPassword(this.forms.forgot.getRawValue().username.trim());
  }

  private async confirm(): Promise<void> {
    this.log.info('confirm()');
    const username = this.auth.pendingUsername();
    const { code, password } = this.forms.confirm.getRawValue();
    this.lastPassword = password;
    if ((await this.auth.confirmPassword(username, password, code)) && (await this.auth.login(username, password))) {
      this.succeed();
    }
  }

  private async newPassword(): Promise<void> {
    this.log.info('newPassword()');
    if (this.lastPassword === '') {
      this.auth.changeViewState('login');
      return;
    }
    const chosen = this.forms.newPassword.getRawValue().newPassword;
    if (await this.auth.sendForcedPassword(this.auth.pendingUsername(), this.lastPassword, chosen)) {
      this.succeed();
    }
  }

  private succeed(): void {
    this.log.info('onSuccess()');
    this.lastPassword = '';
    this.success.emit();
  }
}
