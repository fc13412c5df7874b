import { CognitoUser } from 'amazon-cognito-identity-js';

import { attributesOf, groupsOf, sessionOf } from './pool-user-calls';
import { User, userWithGroups } from './user';

/** The user from the pool's attributes and the groups of its id token; fails when either cannot be read. */
export async function userFromPool(poolUser: CognitoUser): Promise<User> {
  const attributes = await attributesOf(poolUser);
  const session = await sessionOf(poolUser);
  const sub = attributes.get('sub');
  if (!sub) {
    throw new Error('The user pool gave the user no id');
  }
  const identity = { _id: sub, username: poolUser.getUsername(), email: attributes.get('email') ?? '' };
  return userWithGroups(identity, groupsOf(session));
}
