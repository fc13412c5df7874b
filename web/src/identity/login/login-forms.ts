import { FormControl, FormGroup, ValidatorFn, Validators } from '@angular/forms';

import { LoginViewState } from '../user';
import { PASSWORD_MIN_LENGTH, passwordsMatch, usernameValidator } from './login-validators';

function text(...validators: ValidatorFn[]): FormControl<string> {
  return new FormControl('', { nonNullable: true, validators });
}

const newPassword = () => text(Validators.required, Validators.minLength(PASSWORD_MIN_LENGTH));

/** One form per view of the sign-in flow, with the checks each field needs. */
export function createLoginForms() {
  return {
    login: new FormGroup({
      username: text(Validators.required),
      password: text(Validators.required),
      userIdOverride: text(),
    }),
    signup: new FormGroup(
      {
        username: text(Validators.required, usernameValidator),
        email: text(Validators.required, Validators.email),
        password: newPassword(),
        passwordRepeat: text(Validators.required),
        privacy: new FormControl(false, { nonNullable: true, validators: Validators.requiredTrue }),
      },
      { validators: passwordsMatch() },
    ),
    verify: new FormGroup({ code: text(Validators.required) }),
    forgot: new FormGroup({ username: text(Validators.required) }),
    confirm: new FormGroup(
      { code: text(Validators.required), password: newPassword(), passwordRepeat: text(Validators.required) },
      { validators: passwordsMatch() },
    ),
    newPassword: new FormGroup({ newPassword: newPassword() }),
  } satisfies Record<LoginViewState, FormGroup>;
}

export type LoginForms = ReturnType<typeof createLoginForms>;
