// Adding a user to a group or taking them out, in the pool's store; the next tokens issued carry the groups.
import { userKey } from './Accounts.js';

export function setGroupMembership(users, username, group, member) {
  return users.mutate((state) => {
    const target = state.users[userKey(username)];
    if (member && !target.groups.includes(group)) target.groups.push(group);
    if (!member) target.groups = target.groups.filter((g) => g !== group);
    return [...target.groups];
  });
}
