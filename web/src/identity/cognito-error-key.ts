import { poolErrorMessage, poolErrorName } from './pool-error';

// Tried in this order; the first whose text the message contains wins.
const NOT_AUTHORIZED_KEYS: [messagePart: string, key: string][] = [
  ['disabled', 'ACCOUNT-COGNITO_ERROR-USER_DISABLED'],
  ['Password attempts exceeded', 'ACCOUNT-COGNITO_ERROR-TOO_MANY_ATTEMPTS'],
  ['Incorrect username or password', 'ACCOUNT-COGNITO_ERROR-WRONG_CREDENTIALS'],
  ['Current status is CONFIRMED', 'ACCOUNT-COGNITO_ERROR-ALREADY_CONFIRMED'],
];

const KEYS_BY_NAME = new Map<string, string>([
  ['UserNotFoundException', 'ACCOUNT-COGNITO_ERROR-WRONG_CREDENTIALS'],
  ['UsernameExistsException', 'ACCOUNT-COGNITO_ERROR-USERNAME_EXISTS'],
  ['AliasExistsException', 'ACCOUNT-COGNITO_ERROR-EMAIL_EXISTS'],
  ['InvalidPasswordException', 'ACCOUNT-COGNITO_ERROR-INVALID_PASSWORD'],
  ['CodeMismatchException', 'ACCOUNT-COGNITO_ERROR-CODE_MISMATCH'],
  ['ExpiredCodeException', 'ACCOUNT-COGNITO_ERROR-CODE_EXPIRED'],
  ['CodeDeliveryFailureException', 'ACCOUNT-COGNITO_ERROR-CODE_DELIVERY_FAILED'],
  ['LimitExceededException', 'ACCOUNT-COGNITO_ERROR-LIMIT_EXCEEDED'],
  ['TooManyRequestsException', 'ACCOUNT-COGNITO_ERROR-LIMIT_EXCEEDED'],
  ['TooManyFailedAttemptsException', 'ACCOUNT-COGNITO_ERROR-LIMIT_EXCEEDED'],
]);

/** The translation key that explains a pool error to the user, or nothing for an error without one. */
export function cognitoErrorKey(error: unknown): string | undefined {
  const name = poolErrorName(error);
  if (name === 'NotAuthorizedException') {
    const message = poolErrorMessage(error);
    return NOT_AUTHORIZED_KEYS.find(([messagePart]) => message.includes(messagePart))?.[1];
  }
  return KEYS_BY_NAME.get(name);
}
