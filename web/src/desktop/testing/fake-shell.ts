import { DesktopGlobal } from '../desktop-global';

export type CommandAnswer = (args: unknown, headers?: Record<string, string>) => unknown;

export interface RecordedCommand {
  command: string;
  args: unknown;
  headers?: Record<string, string>;
}

/** Makes a test page look like a shell window whose commands answer from a table and are recorded. */
export class FakeShell {
  readonly calls: RecordedCommand[] = [];

  constructor(
    private readonly answers: Record<string, CommandAnswer>,
    global: DesktopGlobal = { sport: 'table_soccer', updates: true },
  ) {
    const invoke = async (command: string, args: unknown, options?: { headers?: Record<string, string> }) => {
      this.calls.push({ command, args, headers: options?.headers });
      const answer = this.answers[command];
      if (!answer) {
        // The shell rejects with its text, not with an Error.
        throw `Command ${command} not found`;
      }
      return answer(args, options?.headers);
    };
    Object.defineProperty(window, '__QOR_DESKTOP__', { value: Object.freeze(global), configurable: true });
    Object.defineProperty(window, '__QOR_IPC__', { value: { invoke }, configurable: true });
  }

  get commands(): string[] {
    return this.calls.map((call) => call.command);
  }

  /** Back to a plain browser page. */
  static leave(): void {
    delete window.__QOR_DESKTOP__;
    delete window.__QOR_IPC__;
  }
}
