import { cognitoErrorKey } from './cognito-error-key';
import { poolError } from './pool-error';

describe('cognitoErrorKey', () => {
  it.each([
    ['NotAuthorizedException', 'User is disabled.', 'ACCOUNT-COGNITO_ERROR-USER_DISABLED'],
    ['NotAuthorizedException', 'Password attempts exceeded', 'ACCOUNT-COGNITO_ERROR-TOO_MANY_ATTEMPTS'],
    ['NotAuthorizedException', 'Incorrect username or password.', 'ACCOUNT-COGNITO_ERROR-WRONG_CREDENTIALS'],
    [
      'NotAuthorizedException',
      'User cannot be confirmed. Current status is CONFIRMED',
      'ACCOUNT-COGNITO_ERROR-ALREADY_CONFIRMED',
    ],
    ['UserNotFoundException', 'User does not exist.', 'ACCOUNT-COGNITO_ERROR-WRONG_CREDENTIALS'],
    ['UsernameExistsException', 'User already exists', 'ACCOUNT-COGNITO_ERROR-USERNAME_EXISTS'],
    ['AliasExistsException', 'An account with the email already exists.', 'ACCOUNT-COGNITO_ERROR-EMAIL_EXISTS'],
    ['InvalidPasswordException', 'Password did not conform', 'ACCOUNT-COGNITO_ERROR-INVALID_PASSWORD'],
    ['CodeMismatchException', 'Invalid verification code', 'ACCOUNT-COGNITO_ERROR-CODE_MISMATCH'],
    ['ExpiredCodeException', 'Invalid code provided', 'ACCOUNT-COGNITO_ERROR-CODE_EXPIRED'],
    ['CodeDeliveryFailureException', 'Unable to deliver', 'ACCOUNT-COGNITO_ERROR-CODE_DELIVERY_FAILED'],
    ['LimitExceededException', 'Attempt limit exceeded', 'ACCOUNT-COGNITO_ERROR-LIMIT_EXCEEDED'],
    ['TooManyRequestsException', 'Too many requests', 'ACCOUNT-COGNITO_ERROR-LIMIT_EXCEEDED'],
    ['TooManyFailedAttemptsException', 'Too many failed attempts', 'ACCOUNT-COGNITO_ERROR-LIMIT_EXCEEDED'],
  ])('gives %s (%s) the key %s', (name, message, key) => {
    expect(cognitoErrorKey(poolError(name, message))).toBe(key);
  });

  it('takes the first condition of an unauthorised sign-in that holds', () => {
    const both = poolError('NotAuthorizedException', 'Incorrect username or password; the user is disabled');
    expect(cognitoErrorKey(both)).toBe('ACCOUNT-COGNITO_ERROR-USER_DISABLED');
    const attempts = poolError('NotAuthorizedException', 'Incorrect username or password. Password attempts exceeded');
    expect(cognitoErrorKey(attempts)).toBe('ACCOUNT-COGNITO_ERROR-TOO_MANY_ATTEMPTS');
  });

  it.each([
    ['an unauthorised call for another reason', poolError('NotAuthorizedException', 'Refresh Token has expired')],
    ['an unknown name', poolError('InternalErrorException', 'Something broke')],
    ['a plain error', new Error('Network error')],
    ['no error object', 'broken'],
  ])('gives nothing for %s', (_case, error) => {
    expect(cognitoErrorKey(error)).toBeUndefined();
  });

  it('reads the name the pool client also writes as code', () => {
    expect(cognitoErrorKey({ code: 'CodeMismatchException', message: 'Invalid code' })).toBe(
      'ACCOUNT-COGNITO_ERROR-CODE_MISMATCH',
    );
  });
});
