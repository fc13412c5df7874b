// A user-pool failure with the error name and message the pool client knows.
export class CognitoError extends Error {
  constructor(name, message) {
    super(message);
    this.name = name;
  }
}

export const poolErrors = {
  incorrectCredentials: () => new CognitoError('NotAuthorizedException', 'Incorrect username or password.'),
  userNotFound: () => new CognitoError('UserNotFoundException', 'User does not exist.'),
  usernameClientNotFound: () => new CognitoError('UserNotFoundException', 'Username/client id combination not found.'),
  notConfirmed: () => new CognitoError('UserNotConfirmedException', 'User is not confirmed.'),
  codeMismatch: () => new CognitoError('CodeMismatchException', 'Invalid verification code provided, please try again.'),
  codeExpired: () => new CognitoError('ExpiredCodeException', 'Invalid code provided, please request a code again.'),
  invalidParameter: (message) => new CognitoError('InvalidParameterException', message),
  invalidPassword: (message) => new CognitoError('InvalidPasswordException', `Password did not conform with policy: ${message}`),
  sessionExpired: () => new CognitoError('NotAuthorizedException', 'Invalid session for the user, session is expired.'),
};
