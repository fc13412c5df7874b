import { FormControl, FormGroup, Validators } from '@angular/forms';

import { passwordsMatch, usernameValidator } from './login-validators';

describe('usernameValidator', () => {
  it.each([
    ['Blue_Team', null],
    ['Blue Team', { username: true }],
    ['  anna  ', null],
    ['', null],
    ['   ', null],
    ['Jürgen-Ö.', null],
    ['anna@example.org', null],
    ['tab\tname', { username: true }],
    ['no\u00a0break', { username: true }],
    ['ideographic\u3000space', { username: true }],
  ])('%j gives %j', (value, errors) => {
    expect(usernameValidator(new FormControl(value))).toEqual(errors);
  });
});

describe('passwordsMatch', () => {
  function passwordForm() {
    return new FormGroup(
      {
        password: new FormControl('', { nonNullable: true, validators: [Validators.required, Validators.minLength(8)] }),
        passwordRepeat: new FormControl('', { nonNullable: true, validators: [Validators.required] }),
      },
      { validators: passwordsMatch() },
    );
  }

  it.each([
    ['7 characters', 'Secret1', false],
    ['8 characters', 'Secret-1', true],
  ])('takes a password of %s only from 8 on', (_case, password, valid) => {
    const form = passwordForm();
    form.setValue({ password, passwordRepeat: password });
    expect(form.valid).toBe(valid);
  });

  it('adds the mismatch to the repeat field and removes it when either field is corrected', () => {
    const form = passwordForm();
    const repeat = form.controls.passwordRepeat;
    form.controls.password.setValue('Secret-pass1');
    expect(repeat.errors).toEqual({ required: true, passwordMismatch: true });

    repeat.setValue('Secret-pass');
    expect(repeat.errors).toEqual({ passwordMismatch: true });
    expect(form.invalid).toBe(true);

    repeat.setValue('Secret-pass1');
    expect(repeat.errors).toBeNull();
    expect(form.valid).toBe(true);

    form.controls.password.setValue('Other-pass2');
    expect(repeat.errors).toEqual({ passwordMismatch: true });
    form.controls.password.setValue('Secret-pass1');
    expect(repeat.errors).toBeNull();
  });

  it("keeps the repeat field's own errors when the mismatch goes", () => {
    const form = passwordForm();
    form.controls.password.setValue('Secret-pass1');
    expect(form.controls.passwordRepeat.errors).toEqual({ required: true, passwordMismatch: true });

    form.controls.password.setValue('');
    expect(form.controls.passwordRepeat.errors).toEqual({ required: true });
  });
});
