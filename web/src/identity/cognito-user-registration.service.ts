import { inject, Injectable } from '@angular/core';
import { CognitoUserAttribute } from 'amazon-cognito-identity-js';

import { LoggerFactory } from '../engine/logging/logger-factory';
import { CognitoService } from './cognito.service';

/** Sign-up, its confirmation code and the password reset against the user pool. */
@Injectable({ providedIn: 'root' })
export class CognitoUserRegistrationService {
  private readonly log = LoggerFactory.get('CognitoUserRegistrationService');
  private readonly cognito = inject(CognitoService);

  registerUser(username: string, email: string, password: string): Promise<void> {
    this.log.debug('registerUser()');
    const attributes = [new CognitoUserAttribute({ Name: 'email', Value: email })];
    return new Promise((resolve, reject) =>
      this.cognito
        .getUserPool()
        .signUp(username, password, attributes, [], (error) => (error ? reject(error) : resolve())),
    );
  }

  /** Confirms the sign-up; the e-mail address becomes this account's alias even when another account claimed it. */
  confirmRegistration(username: string, code: string): Promise<void> {
    this.log.debug('confirmRegistration()');
    return new Promise((resolve, reject) =>
      this.cognito.poolUser(username).confirmRegistration(code, true, (error) => (error ? reject(error) : resolve())),
    );
  }

  resendCode(username: string): Promise<void> {
    this.log.debug('resendCode()');
    return new Promise((resolve, reject) =>
      this.cognito.poolUser(username).resendConfirmationCode((error) => (error ? reject(error) : resolve())),
    );
  }

  forgotPassword(username: string): Promise<void> {
    this.log.debug('forgotPassword()');
    return new Promise((resolve, reject) =>
      this.cognito.poolUser(username).forgotPassword({ onSuccess: () => resolve(), onFailure: reject }),
    );
  }

  confirmPassword(username: string, code: string, newPassword: string): Promise<void> {
    this.log.debug('confirmPassword()');
    return new Promise((resolve, reject) =>
      this.cognito
        .poolUser(username)
        .confirmPassword(code, newPassword, { onSuccess: () => resolve(), onFailure: reject }),
    );
  }
}
