/** The shell's command channel, defined in every application window by the shell. */
interface ShellChannel {
  invoke(command: string, args?: unknown, options?: { headers?: Record<string, string> }): Promise<unknown>;
}

declare global {
  interface Window {
    __QOR_IPC__?: ShellChannel;
  }
}

/** A command the shell refused or could not carry out; the message is the shell's own text. */
export class ShellCommandError extends Error {
  constructor(
    readonly command: string,
    message: string,
  ) {
    super(message);
    this.name = 'ShellCommandError';
  }
}

/**
 * Calls one of the shell's commands. Arguments go as JSON, or as the request body when they are bytes
 * (the shell then reads further values from the headers).
 */
export async function invokeShellCommand<T>(
  command: string,
  args: object | Uint8Array = {},
  headers?: Record<string, string>,
): Promise<T> {
  const channel = window.__QOR_IPC__;
  if (!channel) {
    throw new ShellCommandError(command, 'The desktop shell is not available');
  }
  try {
    return (await channel.invoke(command, args, headers ? { headers } : undefined)) as T;
  } catch (failure: unknown) {
    // The shell rejects with its error text, not with an Error.
    throw new ShellCommandError(command, failure instanceof Error ? failure.message : String(failure));
  }
}
