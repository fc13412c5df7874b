import { CognitoUser } from 'amazon-cognito-identity-js';

export interface FakePoolUserData {
  sub: string;
  username?: string;
  email?: string;
  groups?: string[];
}

/** A pool user as the pool client hands it out after a sign-in: attributes and a session with its id token. */
export function fakePoolUser({ sub, username = 'anna', email = 'anna@example.org', groups }: FakePoolUserData) {
  const payload = groups === undefined ? {} : { 'cognito:groups': groups };
  const session = {
    isValid: () => true,
    getIdToken: () => ({ decodePayload: () => payload, getJwtToken: () => 'id-token' }),
    getAccessToken: () => ({ getJwtToken: () => 'access-token' }),
  };
  const attributes = [
    { getName: () => 'sub', getValue: () => sub },
    { getName: () => 'email', getValue: () => email },
  ];
  const user = {
    getUsername: () => username,
    getUserAttributes: (callback: (error: Error | undefined, result: typeof attributes) => void) =>
      callback(undefined, attributes),
    getSession: (callback: (error: Error | null, result: typeof session) => void) => callback(null, session),
  };
  return user as unknown as CognitoUser;
}
